# The document types the application declares, as the old platform read them from the
# application bundle: one string a type, its Mac file type, a blank and its file name extension.
# The project kinds come in pairs: the project, then its stationery (template). Launch Services
# types the files of these extensions that carry no Finder information of their own, and the
# file dialogs' default filter shows them. GUI/Sites/BundleDocumentTypes.cpp keeps the same
# table for the project types, which are made before any resource is open; a test checks that
# the two agree.
'STR#' 1130 "Document types" {
    "BMSN psn"  "sMSN ssn"    # sign
    "BMLH plh"  "sMLH slh"    # letterhead
    "BMCT plz"  "sMCT sct"    # certificate
    "BMBN pbn"  "sMBN sbn"    # banner
    "BMCR pcr"  "sMCR scr"    # crafts
    "BMFX pfa"  "sMFX sfx"    # fax cover
    "BMEN pen"  "sMEN sen"    # envelope
    "BMEG peg"  "sMEG seg"    # e-greeting
    "BMBC pbc"  "sMBC sbc"    # business card
    "BMPC ppc"  "sMPC spc"    # postcard
    "BMLB plb"  "sMLB slb"    # label
    "BMCL pcl"  "sMCL scl"    # calendar
    "BMGC pgc"  "sMGC sgc"    # greeting card
    "BMIN pin"  "sMIN sin"    # invitation
    "BMTS pts"  "sMTS sts"    # T-shirt
    "BMSB psb"                # scrapbook
    "BMPH pph"                # photo card
}
