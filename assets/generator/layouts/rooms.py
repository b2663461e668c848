"""Main-view compositions of the eight rooms: each room's background with
its objects at the positions the room places them, its tools at their
working places and one hint of each kind, as a child would first see them
(dirt, litter and misplaced objects all present). Room engineers: copy a
view and change it to check a close-up or a later stage."""

A = "ArrowHint.png"

bathroom = {
    "main": [
        ("BathRoomView_Bg.png", 683, 384),
        ("BR_ToiletSeat_Outside.png", 648, 301), ("BR_ToiletSeat_Outside_Dirt.png", 646, 333),
        ("BR_Tub_Outsite.png", 1176, 181), ("BR_Tub_Outsite_Dirt.png", 1176, 181),
        ("BR_WallDirt_ (1).png", 464, 451), ("BR_WallDirt_ (2).png", 973, 390),
        ("BR_WallDirt_ (3).png", 99, 380), ("BR_WallDirt_ (4).png", 1042, 430),
        ("BR_Web_1.png", 1163, 610), ("BR_Web_1.png", 725, 610), ("BR_Web_1.png", 187, 611),
        ("BR_Web_1.png", 123, 342), ("BR_Web_1.png", 737, 318),
        ("BR_Broom_Dirt_ (1).png", 824, 148), ("BR_Broom_Dirt_ (2).png", 984, 72), ("BR_Broom_Dirt_ (3).png", 370, 108),
        ("BR_MopDirt_ (1).png", 294, 172), ("BR_MopDirt_ (2).png", 784, 143), ("BR_MopDirt_ (3).png", 1067, 54),
        ("BR_MopDirt_ (4).png", 525, 28), ("BR_MopDirt_ (5).png", 497, 193),
        ("BR_ItemsDroped_1.png", 837, 184), ("BR_ItemsDroped_2.png", 808, 23), ("BR_ItemsDroped_3.png", 311, 57),
        ("BR_Items_1.png", 903, 618, {"opacity": 90}), ("BR_Items_2.png", 1060, 590, {"opacity": 90}),
        ("BR_Items_3.png", 973, 618, {"opacity": 90}),
    ] + [(f"BR_BinDirt_ ({i}).png", x, y) for i, (x, y) in enumerate(
        [(988, 194), (1329, 138), (167, 413), (968, 72), (549, 223), (678, 308), (151, 445), (205, 194),
         (700, 476), (1242, 269), (1068, 579), (410, 157), (902, 570), (102, 28)], 1)] + [
        ("BR_Bin_Back.png", 189, 66), ("BR_Bin_Front.png", 189, 66),
        ("BR_Broom_Tool.png", 955, 245), ("BathTubPop_LiquidForm.png", 955, 145, {"opacity": 120}),
        (A, 824, 148, {"anchor": "bottom", "scale": 0.9}), ("RoundHint.png", 955, 245),
        ("BtnMenu.png", 56, 625),
    ],
    "tub": [
        ("BathRoomView_Bg.png", 683, 384), ("BathTubPop_Bg.png", 683, 384),
        ("BathTubPop_Dirt.png", 742, 293), ("BathTubPop_WaterTap.png", 768, 538),
        ("BathTubPop_WaterTapClose.png", 802, 503), ("BathTub_FullFoam.png", 732, 306, {"opacity": 150}),
    ] + [("BathTubPop_WaterDrop.png", x, y) for x, y in
         [(566, 146), (459, 269), (489, 381), (416, 372), (407, 463), (417, 538), (546, 550), (651, 547)]] + [
        ("BathTubPop_ShowerTool.png", 1290, 136), ("BR_LiquidTool_2.png", 203, 355),
    ],
}

bedroom = {
    "main": [
        ("BedRoom_Bg.png", 683, 384), ("Bedroom_Pillow_1.png", 810, 407), ("Bedroom_Bedsheet_1.png", 912, 208),
        ("BedRoom_PhotFrame_Unset.png", 761, 590),
    ] + [(f"BedRoom_Dry_Dirt{i}.png", x, y) for i, (x, y) in enumerate([(491, 219), (985, 252), (598, 113), (835, 165)], 1)]
      + [(f"BedRoom_Wet_Dirt{i}.png", x, y) for i, (x, y) in enumerate(
          [(660, 74), (497, 105), (579, 377), (956, 168), (569, 63), (937, 298)], 1)]
      + [(f"BedRoom_Unset_Item_{i}.png", x, y) for i, (x, y) in enumerate(
          [(328, 261), (259, 249), (669, 383), (49, 203), (1078, 228), (937, 367), (1041, 70)], 1)]
      + [(f"BedRoom_Item_{i}.png", x, y, {"opacity": 80}) for i, (x, y) in enumerate(
          [(618, 404), (93, 532), (130, 530), (120, 443), (560, 420), (130, 613), (949, 602)], 1)] + [
        ("BedRoom_SpiderWeb.png", 212, 625), ("BedRoom_SpiderWeb.png", 1200, 604), ("BedRoom_SpiderWeb.png", 636, 307),
        ("BedRoom_FloorDirt_1.png", 562, 208), ("BedRoom_FloorDirt_2.png", 1242, 84), ("BedRoom_FloorDirt_3.png", 254, 102),
        ("BedRoom_Fold_Dress_1.png", 858, 222), ("BedRoom_Fold_Dress_2.png", 326, 208),
        ("BedRoom_Fold_Dress_3.png", 1081, 615), ("BedRoom_Fold_Dress_4.png", 761, 319),
        ("BedRoom_Fold_Dress_1.png", 121, 349, {"opacity": 150}), ("BedRoom_Fold_Dress_3.png", 125, 276, {"opacity": 150}),
        ("Dustbin_Blue.png", 241, 87), ("Dustbin_BlueFront.png", 241, 87),
        ("Dustbin_Green.png", 90, 87), ("Dustbin_GreenFront.png", 90, 87),
        ("BedRoom_WindowDirt.png", 439, 541), ("Spaider_Web.png", 86, 171),
        (A, 491, 269, {"anchor": "bottom", "scale": 0.9}), ("BtnMenu.png", 56, 625),
    ],
}

office = {
    "main": [
        ("OfficeView_BG.png", 683, 384), ("OfficeView_Play_Computer_Dirty.png", 445, 430),
        ("OfficeView_Play_CPU_Clean.png", 221, 464), ("OfficeView_Chair.png", 179, 176),
        ("OfficeView_Play_Keyboard_Dirty.png", 320, 326), ("OfficeView_Play_Mouse_Dirty.png", 440, 296),
        ("OfficeView_Play_Chair_Broken.png", 707, 355),
    ] + [(f"OfficeView_WallDirt_ ({i}).png", x, y) for i, (x, y) in enumerate(
        [(190, 592), (383, 586), (875, 379), (1189, 560), (1100, 358)], 1)]
      + [(f"OfficeView_TableDirt_ ({i}).png", x, y) for i, (x, y) in enumerate([(525, 104), (348, 204), (344, 130), (343, 54)], 1)]
      + [(f"OfficeView_ChairDirt_ ({i}).png", x, y) for i, (x, y) in enumerate([(143, 255), (697, 395), (682, 250)], 1)] + [
        ("OfficeView_Play_CPU_Dirty.png", 221, 464),
        ("BR_Web_1.png", 961, 610), ("BR_Web_1.png", 711, 573), ("BR_Web_1.png", 941, 426),
    ] + [(f"OfficeView_UnSetItems_{i}.png", x, y) for i, (x, y) in enumerate([(573, 43), (884, 279), (1133, 257)], 1)] + [
        ("OfficeView_Book_Top_1.png", 873, 624), ("OfficeView_Book_Bottom_2.png", 887, 511),
        ("OfficeView_Book_Floor_ (1).png", 753, 48), ("OfficeView_Book_Floor_ (2).png", 1286, 113),
        ("OfficeView_Book_Floor_ (3).png", 919, 206),
    ] + [(f"OfficeView_BinDirt_ ({i}).png", x, y) for i, (x, y) in enumerate(
        [(1006, 247), (824, 230), (1177, 181), (521, 300), (209, 361), (856, 39), (43, 49), (352, 363), (951, 148),
         (1294, 22), (1011, 31)], 1)] + [
        ("BR_BinBlue_Back.png", 1146, 51), ("BR_BinBlue_Front.png", 1146, 51), ("BR_TovelTool.png", 1043, 186),
        ("BtnMenu.png", 56, 625),
    ],
}

kitchen = {
    "main": [
        ("Kitchen_BG.png", 683, 384), ("Kitchen_Sink_Dirty.png", 955, 405),
    ] + [("BR_Web_1.png", x, y) for x, y in [(1243, 588), (887, 424), (592, 461), (306, 567), (371, 488), (67, 248)]] + [
        ("Kitchen_PlatFormDirt_1.png", 939, 312), ("Kitchen_PlatFormDirt_2.png", 441, 321),
    ] + [(f"Kitchen_BroomDirt ({i}).png", x, y) for i, (x, y) in enumerate([(900, 186), (870, 69), (509, 126)], 1)]
      + [(f"Kitchen_mop_Dirt_ ({i}).png", x, y) for i, (x, y) in enumerate(
          [(631, 212), (986, 101), (411, 240), (838, 245), (255, 40)], 1)]
      + [(f"Kitchen_Obj_{i}.png", x, y, {"opacity": 90}) for i, (x, y) in enumerate(
          [(522, 523), (462, 526), (1116, 398), (1221, 282), (1146, 531), (1201, 462), (1169, 308)], 1)]
      + [((f"Kitchen_Obj_{i}_Dropped.png" if i != 3 else "Kitchen_Obj_3.png"), x, y) for i, (x, y) in enumerate(
          [(1163, 157), (520, 252), (615, 26), (823, 132), (1151, 523), (466, 430), (1198, 277)], 1)]
      + [(f"Kitchen_Dry_BinObj_ ({i}).png", x, y) for i, (x, y) in enumerate(
          [(280, 242), (816, 309), (1131, 402), (1050, 386), (780, 248), (962, 230)], 1)]
      + [(f"Kitchen_Wet_BinObj_ ({i}).png", x, y) for i, (x, y) in enumerate(
          [(1041, 73), (683, 217), (161, 169), (952, 127), (232, 146), (710, 514)], 1)] + [
        ("BR_Bin_Back.png", 355, 85), ("BR_Bin_Front.png", 355, 85),
        ("BR_BinBlue_Back.png", 510, 85), ("BR_BinBlue_Front.png", 510, 85),
        ("BtnMenu.png", 56, 625),
    ],
}

pool = {
    "main": [
        ("Pool_Cleaning_BG.png", 683, 384), ("Pool_Chair_PopUp.png", 152, 426), ("Pool_Chair_PopUp_Dirt.png", 152, 426),
        ("Pool_Empty.png", 913, 253), ("Pool_TilesCrack_Outside.png", 992, 77), ("Pool_Inside_Dirt.png", 898, 274),
        ("Pool_Green_Stains.png", 913, 284),
    ] + [(f"Pool_Mop_Dirt_ ({min(i, 6)}).png", x, y) for i, (x, y) in enumerate(
        [(578, 76), (1252, 154), (1048, 431), (513, 447), (727, 111), (111, 260), (233, 136), (1320, 381)], 1)]
      + [(f"Pool_Floor_Dirt_ ({1 if i < 5 else 2}).png", x, y) for i, (x, y) in enumerate(
          [(1263, 38), (114, 223), (117, 64), (400, 52), (500, 464), (1001, 460)], 1)]
      + [(f"Pool_Lefts_ ({i}).png", x, y) for i, (x, y) in enumerate(
          [(652, 217), (1105, 236), (776, 188), (1104, 153), (605, 257), (872, 289), (968, 168), (961, 246), (694, 289),
           (794, 264), (877, 149)], 1)]
      + [(f"Pool_BinDirt_{i}.png", x, y) for i, (x, y) in enumerate(
          [(398, 397), (1068, 72), (249, 188), (1334, 451), (337, 479), (46, 340), (1341, 107), (515, 408), (1130, 395),
           (1063, 478), (640, 472), (924, 479), (436, 235), (688, 29), (1306, 323)], 1)] + [
        ("BR_BinBlue_Back.png", 102, 114), ("BR_BinBlue_Front.png", 102, 114),
        ("Pool_net_Tool_Back.png", 1167, 323), ("Pool_net_Tool_Front.png", 1167, 323),
        ("Garage_Pipe.png", 1381, -80),
    ],
}

playroom = {
    "main": [
        ("KidsRoom_Bg.png", 683, 384),
    ] + [(f"KidsRoom_Dry_Dirt{i}.png", x, y) for i, (x, y) in enumerate(
        [(478, 121), (250, 301), (605, 358), (817, 168), (946, 294), (1320, 209)], 1)]
      + [(f"KidsRoom_Wet_Dirt_{i}.png", x, y) for i, (x, y) in enumerate(
          [(676, 254), (1139, 303), (492, 178), (1170, 219), (379, 331), (269, 92)], 1)]
      + [(f"KidsRoom_set_obj_{i}.png", x, y, {"opacity": 150}) for i, (x, y) in enumerate(
          [(420, 600), (1326, 527), (702, 375), (1327, 402)], 1)]
      + [(f"KidsRoom_unset_obj_{i}.png", x, y) for i, (x, y) in enumerate([(165, 154), (1036, 233), (761, 311), (659, 151)], 1)] + [
        ("KidsRoom_Mirror.png", 158, 519), ("KidsRoom_Mirror_Crack.png", 158, 519),
        ("KidsRoom_Bag.png", 944, 482), ("KidsRoom_Bag_Books.png", 944, 460),
    ] + [(f"KidsRoom_Broom_Dirt_{i}.png", x, y) for i, (x, y) in enumerate([(1197, 259), (1160, 72), (656, 119), (168, 67)], 1)]
      + [(f"KidsRoom_Mop_Dirt_{i}.png", x, y) for i, (x, y) in enumerate(
          [(1041, 139), (1278, 268), (1251, 101), (757, 276), (541, 217)], 1)] + [
        ("KidsRoom_WallDirt_1.png", 772, 510), ("KidsRoom_WallDirt_2.png", 152, 389),
    ] + [(f"KidsRoom_Bed_Dirt_{i}.png", x, y) for i, (x, y) in enumerate(
        [(314, 419), (479, 421), (259, 302), (156, 189), (285, 177), (426, 252)], 1)] + [
        ("Dustbin_Blue.png", 1298, 90), ("Dustbin_BlueFront.png", 1298, 90),
        ("Dustbin_Green.png", 1143, 90), ("Dustbin_GreenFront.png", 1143, 90),
        ("BroomTool.png", 115, 117), ("BtnMenu.png", 56, 625),
    ],
}

garden = {
    "main": [
        ("Garden_Bg.png", 683, 384), ("Garden_FlowerBg.png", 274, 162), ("Garden_Bench.png", 686, 394),
        ("Garden_Bench_Crack.png", 686, 394), ("Garden_Bench_dust.png", 686, 394),
    ] + [(f"Garden_Fencing_Dirt_{i}.png", x, y) for i, (x, y) in enumerate([(48, 502), (275, 500), (663, 502), (1037, 496)], 1)]
      + [(f"KidsRoom_Dry_Dirt{i}.png", x, y) for i, (x, y) in enumerate(
          [(223, 408), (96, 383), (1073, 400), (1201, 284), (1032, 210), (616, 82)], 1)]
      + [(f"KidsRoom_Wet_Dirt_{i}.png", x, y) for i, (x, y) in enumerate(
          [(939, 389), (506, 190), (193, 329), (1161, 209), (740, 313), (487, 116)], 1)] + [
        ("Garden_Fountain.png", 783, 151),
    ] + [(f"GardenCleaning_Fountain_Dirt_{i}.png", x, y) for i, (x, y) in enumerate(
        [(724, 267), (804, 291), (856, 265), (842, 231), (787, 196), (703, 216)], 1)] + [
        ("GardenCleaing_Fountain_Crack.png", 688, 215), ("GardenCleaning_Fountain_Water.png", 673, 47),
        ("GardenCleaning_Fountain_wtr_1.png", 680, 126),
        ("Dustbin_Blue.png", 1108, 90), ("Dustbin_BlueFront.png", 1108, 90),
        ("Dustbin_Green.png", 953, 90), ("Dustbin_GreenFront.png", 953, 90),
        (A, 274, 262, {"anchor": "bottom", "scale": 0.9}), ("BtnMenu.png", 56, 625),
    ],
}

garage = {
    "main": [
        ("GarageView_BG.png", 683, 384), ("Garage_Play_Tools_UnSet.png", 574, 320),
        ("Garage_Play_Tools_Board.png", 584, 585), ("Helmet_Play_Crack.png", 1101, 523),
    ] + [(f"Garage_WallDirt_ ({i}).png", x, y) for i, (x, y) in enumerate([(856, 606), (583, 399), (327, 459), (1189, 617)], 1)]
      + [("BR_Web_1.png", x, y) for x, y in [(758, 645), (941, 634), (1277, 638), (1046, 650), (175, 508), (127, 636)]]
      + [(f"Garage_Oil_ ({i}).png", x, y) for i, (x, y) in enumerate(
          [(1134, 212), (370, 125), (752, 57), (721, 257), (422, 240), (1049, 81)], 1)]
      + [(f"Garage_Obj_UnSet_ ({i}).png", x, y) for i, (x, y) in enumerate(
          [(344, 334), (211, 320), (231, 63), (799, 356), (906, 466), (486, 84)], 1)]
      + [(f"Garage_BinObj_ ({i}).png", x, y) for i, (x, y) in enumerate(
          [(698, 104), (855, 93), (1295, 159), (377, 276), (314, 185), (1294, 386), (231, 517), (891, 447), (58, 175),
           (1193, 511), (1076, 378), (203, 234), (1000, 310), (849, 241)], 1)] + [
        ("BR_BinBlue_Back.png", 1165, 88), ("BR_BinBlue_Front.png", 1165, 88), ("BtnMenu.png", 56, 625),
    ],
    "car": [
        ("GarageView_BG.png", 683, 384), ("Garage_Car.png", 777, 275), ("Garage_Car_Dirt.png", 777, 275),
        ("Garage_Pipe.png", 1330, -81),
    ],
}

ROOMS = {"bathroom": bathroom, "bedroom": bedroom, "office": office, "kitchen": kitchen, "pool": pool,
         "playroom": playroom, "garden": garden, "garage": garage}
