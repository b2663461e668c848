"""Sound synthesis (synth) and encoding to the file format a name asks for (encode)."""
