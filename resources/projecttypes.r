# The Mac file types of the project kinds in the catalogue's order: the catalogue builds one
# layout category per entry, and the position of a kind's file type indexes its name in
# 'STR#' 10062 (strings.r).
'TNm#' 10062 "Project kinds" {
    $"424D 534E 424D 4C48 424D 4354 424D 4243"   # BMSN BMLH BMCT BMBC
    $"424D 4743 424D 424E 424D 5043 424D 454E"   # BMGC BMBN BMPC BMEN
    $"424D 434C 424D 4352 424D 4C42 424D 5048"   # BMCL BMCR BMLB BMPH
    $"424D 4547 424D 494E 424D 5453 424D 5342"   # BMEG BMIN BMTS BMSB
    $"424D 4D53"                                 # BMMS
}
