# The effect parameter list's test: a window holding the list (two rows of 16 pixels, 150 by 64
# at (10, 10)), and the names of the parameter entries, item n named "n" and its number.

'WIND' 7110 {
    $"0064 0064 00DC 0154"   # top, left, bottom, right: 240 by 120
    $"0008 0000 0001"        # zoomable document window, hidden, with a close box
    $"0000 0000"             # reference value
    $"04 4C697374"           # "List"
}

'PPob' 7110 {
    object 'wind'
        short 7110 long 64272 short 100 short 80 short -1 short -1 short 0 short 0 long 0
    begin
        object 'elst' long 'List' short 150 short 64 bool true bool true byte 0 byte 0 byte 0 byte 0
            long 10 long 10 long 0 long -1
            long 150 long 32 long 0 long 0 long 1 long 16 short 0   # image, scroll, unit, reconcile
            long 2 long 1 long 16 long 150                           # rows, columns, their sizes
            short 0 long 0                                           # text traits, double click
    end
}

'STR#' 10700 "Parameters" {
    "n1",
    "n2",
    "n3",
    "n4",
    "n5",
    "n6",
    "n7",
    "n8",
    "n9",
    "n10",
    "n11",
    "n12",
    "n13",
    "n14",
    "n15",
    "n16",
    "n17",
    "n18",
    "n19",
    "n20",
    "n21",
    "n22",
    "n23",
    "n24",
    "n25",
    "n26",
    "n27",
    "n28",
    "n29",
    "n30",
    "n31",
    "n32",
    "n33",
    "n34",
    "n35",
    "n36",
    "n37",
    "n38",
    "n39",
    "n40",
    "n41",
    "n42",
    "n43",
    "n44",
    "n45",
    "n46",
    "n47",
    "n48",
    "n49",
    "n50",
    "n51",
    "n52",
    "n53",
    "n54",
    "n55",
    "n56",
    "n57",
    "n58",
    "n59",
    "n60",
    "n61",
    "n62",
    "n63",
    "n64",
    "n65",
    "n66",
    "n67",
    "n68",
    "n69",
    "n70",
    "n71",
    "n72",
    "n73",
    "n74",
    "n75",
    "n76",
    "n77",
    "n78",
    "n79",
    "n80",
    "n81",
    "n82",
    "n83",
    "n84",
    "n85",
    "n86",
    "n87"
}
