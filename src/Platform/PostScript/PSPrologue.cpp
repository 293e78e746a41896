#include "Platform/PostScript/PSPrologue.h"

namespace {

// BMkit holds the kit's procedures and working values; the operators it redefines in userdict
// open it around their work. Paths are flattened to within half a unit and read back under the
// matrix FD, which makes user space the kit's device space (y reversed about the page height).
// The clip is reported as its bounding box before a painting whenever it changed.
constexpr std::string_view kDrawing = R"PS(%!PS
userdict begin
/BMkit 120 dict def
BMkit begin
/NS 32 string def
/FD [1 0 0 -1 0 32767] matrix defaultmatrix matrix concatmatrix def
/LC [0 0 32767 32767] def
/CC [0 0 0 0] def
/Ci { dup 2.0e9 gt { pop 2.0e9 } if dup -2.0e9 lt { pop -2.0e9 } if round cvi } bind def
/Int { Ci NS cvs print } bind def
/Byte { 255 mul round cvi dup 0 lt { pop 0 } if dup 255 gt { pop 255 } if ( ) print NS cvs print } bind def
/RGB { mark { currentrgbcolor } stopped { cleartomark 0 0 0 } { 4 -1 roll pop } ifelse
  3 -1 roll Byte exch Byte Byte } bind def
/Count { 0 { pop pop 1 add } { pop pop 1 add } { pop pop pop pop pop pop 1 add } { 1 add } pathforall } bind def
/Pt { exch ( ) print Int ( ) print Int } bind def
/Emit { { 2 copy /SY exch def /SX exch def ( m) print Pt } { ( l) print Pt }
  { pop pop pop pop ( l) print Pt } { ( l) print SX SY Pt } pathforall } bind def
/ClipCheck { gsave mark { clippath FD setmatrix pathbbox } stopped { cleartomark 0 0 0 0 } { 5 -1 roll pop } ifelse grestore
  4 { Ci 4 1 roll } repeat CC astore pop
  false 0 1 3 { dup CC exch get exch LC exch get ne or } for
  { (%%BMR clip) print CC { ( ) print NS cvs print } forall (\n) print /LC CC aload pop 4 array astore def } if } bind def
/FillOut { /R exch def gsave 0.5 setflat flattenpath FD setmatrix Count /N exch def
  N 0 gt { ClipCheck (%%BMR fill ) print R NS cvs print RGB ( ) print N NS cvs print Emit (\n) print } if
  grestore } bind def
/StrokeOut { gsave
  matrix currentmatrix FD matrix invertmatrix matrix concatmatrix
  aload pop pop pop /D4 exch def /C4 exch def /B4 exch def /A4 exch def
  /L1 A4 A4 mul B4 B4 mul add def /L2 C4 C4 mul D4 D4 mul add def
  L1 L2 sub abs L1 L2 add 0.001 mul le A4 C4 mul B4 D4 mul add abs L1 L2 add 0.001 mul le and
  currentdash pop length 0 eq and
  { /W currentlinewidth L1 sqrt mul round cvi def W 1 lt { /W 1 def } if W 65535 gt { /W 65535 def } if
    /ML currentmiterlimit 1000 mul round cvi def ML 1000000 gt { /ML 1000000 def } if
    0.5 setflat flattenpath FD setmatrix Count /N exch def
    N 0 gt { ClipCheck (%%BMR stroke ) print W NS cvs print ( ) print ML NS cvs print RGB
      ( ) print N NS cvs print Emit (\n) print } if }
  { strokepath 0 FillOut } ifelse
  grestore } bind def
/RectPath { dup type /arraytype eq
  { aload length 4 idiv { 4 2 roll moveto dup 0 rlineto exch 0 exch rlineto neg 0 rlineto closepath } repeat }
  { 4 2 roll moveto dup 0 rlineto exch 0 exch rlineto neg 0 rlineto closepath } ifelse } bind def
/G1 { gsave currentpoint newpath moveto false charpath 0 FillOut currentpoint grestore moveto } bind def
/Ch { ( ) dup 0 4 -1 roll put } bind def
end
/fill { //BMkit begin 0 FillOut end newpath } bind def
/eofill { //BMkit begin 1 FillOut end newpath } bind def
/stroke { //BMkit begin StrokeOut end newpath } bind def
/rectfill { gsave newpath //BMkit begin RectPath 0 FillOut end grestore } bind def
/rectstroke { gsave newpath //BMkit begin RectPath StrokeOut end grestore } bind def
/show { //BMkit begin G1 end } bind def
/ashow { //BMkit begin /S exch def /AY exch def /AX exch def S { Ch G1 AX AY rmoveto } forall end } bind def
/widthshow { //BMkit begin /S exch def /WC exch def /CY exch def /CX exch def
  S { dup Ch G1 WC eq { CX CY rmoveto } if } forall end } bind def
/awidthshow { //BMkit begin /S exch def /AY exch def /AX exch def /WC exch def /CY exch def /CX exch def
  S { dup Ch G1 WC eq { CX CY rmoveto } if AX AY rmoveto } forall end } bind def
/xshow { //BMkit begin /NA exch def /S exch def
  0 1 S length 1 sub { dup S exch get Ch G1 NA exch get 0 rmoveto } for end } bind def
/yshow { //BMkit begin /NA exch def /S exch def
  0 1 S length 1 sub { dup S exch get Ch G1 NA exch get 0 exch rmoveto } for end } bind def
/xyshow { //BMkit begin /NA exch def /S exch def
  0 1 S length 1 sub { dup S exch get Ch G1 dup 2 mul NA exch get exch 2 mul 1 add NA exch get rmoveto } for end } bind def
/kshow { //BMkit begin /S exch def /KP exch def
  0 1 S length 1 sub { dup S exch get Ch G1 dup S length 1 sub lt
    { dup S exch get exch 1 add S exch get KP } { pop } ifelse } for end } bind def
end
)PS";

constexpr std::string_view kMeasuring = "%!PS\nuserdict /showpage {} put\n";
constexpr std::string_view kMeasuringEnd = "\nsystemdict /showpage get exec\n";

} // namespace

std::string_view PSDrawingPrologue() {
    return kDrawing;
}

std::string_view PSMeasuringPrologue() {
    return kMeasuring;
}

std::string_view PSMeasuringEpilogue() {
    return kMeasuringEnd;
}
