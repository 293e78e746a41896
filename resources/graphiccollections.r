# The graphics collections' favourite graphics and touch-up.

# The graphics one numbered favourite folder or container holds.
'shor' 1004 "Favorites capacity" {
    $"0064"   # 100
}

# The file types of pictures an outside photo editor can touch up: JPEG, TIFF, PNG, GIF, BMP.
'FTP#' 1004 "Touch-up types" {
    $"4A50 4547"   # 'JPEG'
    $"5449 4646"   # 'TIFF'
    $"504E 4766"   # 'PNGf'
    $"4749 4666"   # 'GIFf'
    $"424D 5066"   # 'BMPf'
}
