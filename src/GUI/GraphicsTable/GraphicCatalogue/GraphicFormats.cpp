/*
 * Holds the fixed lookup tables; a row fewer than the declared count would leave a zeroed entry
 * with a null extension.
 */
#include "GUI/GraphicsTable/GraphicCatalogue/GraphicFormats.h"

// Types and extensions both repeat, so the order counts: searched from the top, PICT gives "pict",
// not the last row's "pct".
const SGraphicFormat sFormatTable[kFormatCount] = {
    {FourCC(".BMP"), 239, 0x4000, 18, "bmp"},  {FourCC("BMPf"), 239, 0x4000, 18, "bmp"},
    {FourCC("BMPp"), 239, 0x4000, 18, "bmp"},  {FourCC("PNGf"), 246, 0x4000, 17, "png"},
    {FourCC("EPSF"), 200, 0x0400, 12, "eps"},  {FourCC("GIFf"), 239, 0x4000, 13, "gif"},
    {FourCC("JPEG"), 242, 0x4000, 14, "jpg"},  {FourCC("JPEG"), 242, 0x4000, 14, "jpeg"},
    {FourCC("PICT"), 244, 0x4000, 15, "pict"}, {FourCC("TIFF"), 241, 0x4000, 16, "tif"},
    {FourCC("TIFF"), 241, 0x4000, 16, "tiff"}, {FourCC("PDFf"), 245, 0x4000, 22, "pdf"},
    {FourCC("PICT"), 244, 0x4000, 15, "pct"},
};

const OSType sInvisibleFolderTypes[kInvisibleFolderCount] = {FourCC("desk"), FourCC("trsh"),
                                                             FourCC("temp")};
