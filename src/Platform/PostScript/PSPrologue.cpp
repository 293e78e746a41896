/*
 * Supplies the PostScript text placed around a run: a prologue that turns painting into report
 * lines, and a prologue and epilogue pair that gathers all marks on a single page. The drawing
 * text redefines painting operators in userdict, so they print lines starting with %%BMR to
 * standard output instead of marking the page. Paths and glyph outlines go through FillOut or
 * StrokeOut, images through ImgBody or MaskBody, and these share the working names in BMkit, with
 * the last reported clip in LC. Each calls ClipCheck before printing its own header, because a
 * clip line printed later would land inside another report.
 */
#include "Platform/PostScript/PSPrologue.h"

namespace {

// BMkit holds the kit's procedures and working values; the operators it redefines in userdict
// open it around their work. Paths are flattened to within half a unit and read back under the
// matrix FD, which makes user space the kit's device space (y reversed about the page height).
// The clip is reported as its bounding box before a painting whenever it changed. A path of
// moves alone (the text of a space) paints nothing and is not reported.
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
/Count { /NL 0 def 0 { pop pop 1 add } { pop pop 1 add /NL NL 1 add def }
  { pop pop pop pop pop pop 1 add /NL NL 1 add def } { 1 add /NL NL 1 add def } pathforall } bind def
/Pt { exch ( ) print Int ( ) print Int } bind def
/Emit { { 2 copy /SY exch def /SX exch def ( m) print Pt } { ( l) print Pt }
  { pop pop pop pop ( l) print Pt } { ( l) print SX SY Pt } pathforall } bind def
/ClipCheck { gsave mark { clippath FD setmatrix pathbbox } stopped { cleartomark 0 0 0 0 } { 5 -1 roll pop } ifelse grestore
  4 { Ci 4 1 roll } repeat CC astore pop
  false 0 1 3 { dup CC exch get exch LC exch get ne or } for
  { (%%BMR clip) print CC { ( ) print NS cvs print } forall (\n) print /LC CC aload pop 4 array astore def } if } bind def
/FillOut { /R exch def gsave 0.5 setflat flattenpath FD setmatrix Count /N exch def
  NL 0 gt { ClipCheck (%%BMR fill ) print R NS cvs print RGB ( ) print N NS cvs print Emit (\n) print } if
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
    NL 0 gt { ClipCheck (%%BMR stroke ) print W NS cvs print ( ) print ML NS cvs print RGB
      ( ) print N NS cvs print Emit (\n) print } if }
  { strokepath 0 FillOut } ifelse
  grestore } bind def
/RectPath { dup type /arraytype eq
  { aload length 4 idiv { 4 2 roll moveto exch dup 0 rlineto exch 0 exch rlineto neg 0 rlineto closepath } repeat }
  { 4 2 roll moveto exch dup 0 rlineto exch 0 exch rlineto neg 0 rlineto closepath } ifelse } bind def
/G1 { gsave currentpoint newpath moveto false charpath 0 FillOut currentpoint grestore moveto } bind def
/Ch { ( ) dup 0 4 -1 roll put } bind def
/OUT (%stdout) (w) file def
/B8 { 255 mul round cvi dup 0 lt { pop 0 } if dup 255 gt { pop 255 } if } bind def
/NComps { currentcolorspace dup 0 get
  dup /DeviceGray eq 1 index /Indexed eq or 1 index /Separation eq or 1 index /CIEBasedA eq or { pop pop 1 } {
  dup /DeviceRGB eq 1 index /CIEBasedABC eq or { pop pop 3 } {
  dup /DeviceCMYK eq { pop pop 4 } {
  dup /ICCBased eq { pop 1 get /N get } {
  /DeviceN eq { 1 get length } { pop 0 } ifelse } ifelse } ifelse } ifelse } ifelse } bind def
/Src { ISrc exch get dup type /stringtype eq { } { exec } ifelse } bind def
/Need { /RN exch def /RI exch def
  ISrc RI get type /filetype eq
  { ISrc RI get RN string readstring pop dup length RN lt { RN string dup 0 4 -1 roll putinterval } if }
  { /RB RN string def /RP 0 def
    { RP RN ge { exit } if
      IBuf RI get length 0 eq { IBuf RI RI Src put IBuf RI get length 0 eq { exit } if } if
      IBuf RI get dup length RN RP sub 2 copy gt { exch pop } { pop } ifelse /TK exch def
      RB RP 2 index 0 TK getinterval putinterval /RP RP TK add def
      dup length TK sub TK exch getinterval IBuf RI 3 -1 roll put } loop RB } ifelse } bind def
/Comp { IB 8 eq { 8 idiv get }
  { dup 8 idiv 3 -1 roll exch get exch 8 mod 8 exch sub IB sub neg bitshift IMax and } ifelse } bind def
/Dec { IMax div ID C 2 mul 1 add get ID C 2 mul get sub mul ID C 2 mul get add } bind def
/PutRGB { 3 mul /PS exch def /Bv exch B8 def /Gv exch B8 def /Rv exch B8 def
  RowStr PS Rv put RowStr PS 1 add Gv put RowStr PS 2 add Bv put } bind def
/Table { /TBL IMax 1 add 3 mul string def
  0 1 IMax { /V exch def /C 0 def V Dec IIdx { round cvi } if setcolor currentrgbcolor
    /Bv exch B8 def /Gv exch B8 def /Rv exch B8 def
    TBL V 3 mul Rv put TBL V 3 mul 1 add Gv put TBL V 3 mul 2 add Bv put } for } bind def
/ReadRow { IMulti { /RSA [ 0 1 IN 1 sub { IRB Need } for ] def } { /RS0 0 IRB Need def } ifelse
  IN 1 eq
  { 0 1 IW 1 sub { /S exch def RowStr S 3 mul TBL IMulti { RSA 0 get } { RS0 } ifelse S IB mul Comp
      3 mul 3 getinterval putinterval } for }
  { FastRGB { RowStr 0 RS0 0 IW 3 mul getinterval putinterval }
    { 0 1 IW 1 sub { /S exch def mark 0 1 IN 1 sub { /C exch def
          IMulti { RSA C get S IB mul } { RS0 S IN mul C add IB mul } ifelse Comp Dec } for
        setcolor pop currentrgbcolor S PutRGB } for } ifelse } ifelse } bind def
/Corner { IMI transform UM transform exch ( ) print Int ( ) print Int } bind def
/MaskBody { gsave
  mark { IW 1 ge IH 1 ge and IW 16384 le and IH 16384 le and not { stop } if
    /IB 1 def /IMax 1 def /IMulti false def /IN 1 def
    IM matrix invertmatrix /IMI exch def
    matrix currentmatrix FD matrix invertmatrix matrix concatmatrix /UM exch def
  } stopped { cleartomark grestore IFall } {
    cleartomark ClipCheck
    /IRB IW 7 add 8 idiv def /IBuf 1 array def IBuf 0 () put
    /RowStr IW string def
    (%%BMR image 0 ) print IW NS cvs print ( ) print IH NS cvs print
    0 0 Corner IW 0 Corner 0 IH Corner IW IH Corner RGB (\n) print
    IH { /RS0 0 IRB Need def
      0 1 IW 1 sub { /S exch def RowStr S RS0 S Comp IPol not { 1 exch sub } if 255 mul put } for
      (%%BMR row ) print OUT RowStr writehexstring (\n) print } repeat
    (%%BMR end\n) print grestore } ifelse } bind def
/ImgBody { gsave
  mark { ISpace setcolorspace
    /IIdx ISpace 0 get /Indexed eq def
    /IN NComps def
    IB 1 eq IB 2 eq or IB 4 eq or IB 8 eq or IN 1 ge and IN 4 le and IW 1 ge and IH 1 ge and
    IW 16384 le and IH 16384 le and IMulti { ISrc length IN eq and } if not { stop } if
    /IMax 1 IB bitshift 1 sub def
    ID null eq { /ID [ IN { 0 IIdx { IMax } { 1 } ifelse } repeat ] def } if
    /FastRGB ISpace 0 get /DeviceRGB eq IB 8 eq and IMulti not and
      ID length 6 eq and { ID aload pop 1 eq exch 0 eq and exch 1 eq and exch 0 eq and exch 1 eq and exch 0 eq and } { false } ifelse def
    IN 1 eq { Table } if
    IM matrix invertmatrix /IMI exch def
    matrix currentmatrix FD matrix invertmatrix matrix concatmatrix /UM exch def
  } stopped { cleartomark grestore IFall } {
    cleartomark ClipCheck
    /IRB IMulti { IW IB mul 7 add 8 idiv } { IW IN mul IB mul 7 add 8 idiv } ifelse def
    /IBuf ISrc length array def 0 1 ISrc length 1 sub { IBuf exch () put } for
    /RowStr IW 3 mul string def
    (%%BMR image 1 ) print IW NS cvs print ( ) print IH NS cvs print
    0 0 Corner IW 0 Corner 0 IH Corner IW IH Corner (\n) print
    IH { ReadRow (%%BMR row ) print OUT RowStr writehexstring (\n) print } repeat
    (%%BMR end\n) print grestore } ifelse } bind def
end
/fill { //BMkit begin 0 FillOut end newpath } bind def
/eofill { //BMkit begin 1 FillOut end newpath } bind def
/stroke { //BMkit begin StrokeOut end newpath } bind def
/rectfill { gsave newpath //BMkit begin RectPath 0 FillOut end grestore } bind def
/ufill { gsave newpath uappend //BMkit begin 0 FillOut end grestore } bind def
/ueofill { gsave newpath uappend //BMkit begin 1 FillOut end grestore } bind def
/rectstroke { gsave newpath //BMkit begin RectPath StrokeOut end grestore } bind def
/image { //BMkit begin dup type /dicttype eq
  { /IDict exch def /IW IDict /Width get def /IH IDict /Height get def
    /IB IDict /BitsPerComponent get def /IM IDict /ImageMatrix get def
    /IMulti IDict /MultipleDataSources known { IDict /MultipleDataSources get } { false } ifelse def
    /ISrc IDict /DataSource get IMulti not { 1 array astore } if def
    /ID IDict /Decode known { IDict /Decode get } { null } ifelse def
    /ISpace currentcolorspace def /IFall { IDict systemdict /image get exec } def }
  { 1 array astore /ISrc exch def /IM exch def /IB exch def /IH exch def /IW exch def
    /IMulti false def /ID null def /ISpace [/DeviceGray] def
    /IFall { IW IH IB IM ISrc 0 get systemdict /image get exec } def } ifelse
  ImgBody end } bind def
/colorimage { //BMkit begin /INc exch def /IMulti exch def
  IMulti { INc array astore } { 1 array astore } ifelse /ISrc exch def
  /IM exch def /IB exch def /IH exch def /IW exch def /ID null def
  /ISpace INc 1 eq { [/DeviceGray] } { INc 3 eq { [/DeviceRGB] } { [/DeviceCMYK] } ifelse } ifelse def
  /IFall { IW IH IB IM ISrc aload pop IMulti INc systemdict /colorimage get exec } def
  ImgBody end } bind def
/imagemask { //BMkit begin dup type /dicttype eq
  { /IDict exch def /IW IDict /Width get def /IH IDict /Height get def
    /IM IDict /ImageMatrix get def /ISrc [ IDict /DataSource get ] def
    /IPol IDict /Decode known { IDict /Decode get 0 get 1 eq } { false } ifelse def
    /IFall { IDict systemdict /imagemask get exec } def }
  { 1 array astore /ISrc exch def /IM exch def /IPol exch def /IH exch def /IW exch def
    /IFall { IW IH IPol IM ISrc 0 get systemdict /imagemask get exec } def } ifelse
  MaskBody end } bind def
/show { //BMkit begin G1 end } bind def
/ashow { //BMkit begin /S exch def /AY exch def /AX exch def S { Ch G1 AX AY rmoveto } forall end } bind def
/widthshow { //BMkit begin /S exch def /WC exch def /CY exch def /CX exch def
  S { dup Ch G1 WC eq { CX CY rmoveto } if } forall end } bind def
/awidthshow { //BMkit begin /S exch def /AY exch def /AX exch def /WC exch def /CY exch def /CX exch def
  S { dup Ch G1 WC eq { CX CY rmoveto } if AX AY rmoveto } forall end } bind def
/XS { /NA exch def /S exch def 0 1 S length 1 sub { /I exch def currentpoint /Y0 exch def /X0 exch def
  S I get Ch G1 X0 Y0 moveto Step rmoveto } for } bind def
/xshow { //BMkit begin /Step { NA I get 0 } def XS end } bind def
/yshow { //BMkit begin /Step { 0 NA I get } def XS end } bind def
/xyshow { //BMkit begin /Step { NA I 2 mul get NA I 2 mul 1 add get } def XS end } bind def
/glyphshow { //BMkit begin dup type /nametype eq currentfont /FontType get 0 ne and
  { /GN exch def currentfont /GF exch def
    GF dup length 1 add dict begin { 1 index /FID ne { def } { pop pop } ifelse } forall
    /Encoding [ GN 255 { /.notdef } repeat ] def currentdict end
    /BMGlyphFont exch definefont setfont (\000) G1 GF setfont }
  { systemdict /glyphshow get exec } ifelse end } bind def
/kshow { //BMkit begin /S exch def /KP exch def
  0 1 S length 1 sub { dup S exch get Ch G1 dup S length 1 sub lt
    { dup S exch get exch 1 add S exch get KP } { pop } ifelse } for end } bind def
end
)PS";

// The empty procedure sits in userdict, which is searched before systemdict, so a showpage in the
// measured text neither ends the page nor resets the graphics state. A text that calls showpage
// after each of two drawings therefore leaves both on one page, and their ink counts towards one
// box. Only the lookup by name changes; the operator in systemdict stays as it was, and
// kMeasuringEnd relies on that. Here \n is a C++ escape that gives a real line break, unlike in
// the raw literal above, and the final one keeps "put" from joining the first token of the text
// that follows.
constexpr std::string_view kMeasuring = "%!PS\nuserdict /showpage {} put\n";
// Outputs the page that kMeasuring kept open, whether the measured text called showpage several
// times or not at all. The plain name would find the empty procedure in userdict and output
// nothing, so the operator is taken from systemdict; get only pushes it, and exec runs it. The
// leading line break matters when the text before has none at its end: after a last line such as
// "% end", this code would otherwise become part of that comment and the page would not be output.
constexpr std::string_view kMeasuringEnd = "\nsystemdict /showpage get exec\n";

} // namespace

// The literal is raw, so \n and \000 reach PostScript as escapes and no NUL cuts the view short.
// Point (100, 200) under the default matrix prints as 100 32567. Count and Emit walk the same path
// and must agree on one point per segment, since N is printed first: rectfill of one rectangle
// gives a move and four lines, the last from closepath, so N is 5. StrokeOut reports a stroke only
// if undashed and evenly scaled, width 2 at scale 3 giving 6; otherwise the strokepath outline is
// filled. Image checks precede any reading, so IFall passes on an unread source.
std::string_view PSDrawingPrologue() {
    return kDrawing;
}

// Has to run before the text to be measured, because a showpage executed earlier would still be
// the real operator and would end a page too soon. Procedures that the text defines with bind are
// covered too: bind replaces only names whose value is an operator, and showpage now names a
// procedure, so the name stays and is looked up when the procedure runs. The view refers to static
// storage, so it stays valid for the whole program, and its size leaves out the terminating NUL.
std::string_view PSMeasuringPrologue() {
    return kMeasuring;
}

// Belongs after the measured text and together with PSMeasuringPrologue: without that prologue, a
// text with its own showpage would already have output its page, and this would add an empty
// second one. It has no %!PS line because it continues the same program. Values the text left on
// the operand stack stay beneath, since get consumes just the dictionary and the name pushed here,
// and exec just the operator that get returns.
std::string_view PSMeasuringEpilogue() {
    return kMeasuringEnd;
}
