#!/usr/bin/env bash
# Installs what is missing, builds a benchmark in Release and runs it: the drawing library's, or
# the one of the folder BM_BENCH names (BM_BENCH=TrueTypeGlue: the glue beside FreeType;
# BM_BENCH=GUI/Sites: a whole panel on the Quartz screen; BM_BENCH=GUI/Document: the canvas's
# redraw in a window, under a virtual X server of its own when there is no display;
# BM_BENCH=GUI/Document/Actions: the undoable actions' snapshot, undo and redo of a calendar;
# BM_BENCH=GUI/FileCommands/FileRegistry: saving a calendar with its thumbnails;
# BM_BENCH=GUI/FileCommands/PictureExporters: a JPEG save of a calendar face, drawn and encoded
# beside cjpeg;
# BM_BENCH=GUI/FileCommands/MusicLibrary: reading a music library of 20,000 tracks beside
# libxml2 parsing the same file;
# BM_BENCH=GUI/FileCommands/AppearanceTable: a views font change in an outline of 2,000 rows
# in three levels, every cell measured, beside Pango measuring the same texts;
# BM_BENCH=GUI/Application: opening a calendar as the command line does, to its first draw;
# BM_BENCH=GUI/Attachments/InputCommands: a handle drag's and an arrow key's step of 40
# selected sites with their highlights in a window's overlay, and the pointer tool's drag of
# them to its start (flavors, outlines, image) beside the export of the same sites alone, and a
# crop drag's step on a turned site beside Cairo drawing the same feedback, and a step of the
# creation tools' rubber band beside Cairo filling its two frames;
# BM_BENCH=BMCocoa/ChooseProject: a redraw of the project chooser's grid in a window;
# BM_BENCH=GUI/Panes/WASTEEdit: a keystroke in a text field of 5,000 styled characters, to its
# redraw, beside Pango laying out and drawing the same runs;
# BM_BENCH=GUI/Printing/LayoutEngines: a yearly calendar and a sheet of 30 labels printed into
# PDF files through their engines, beside the library drawing them straight onto Cairo PDF;
# BM_BENCH=GUI/Printing/PreviewPanes: the sheet of 30 labels shown in the print preview, beside
# the library drawing the labels straight into a world of the sheet's size;
# BM_BENCH=GUI/Panes/CategoryListBox: a collection folder of 5,000 pictures in 50 folders opened
# in the category list box, its top listed and a folder opened with their icons, beside readdir
# and stat listing the same folders and sorting their names;
# BM_BENCH=GUI/FileCommands/PageDrawer: the page drawer of a five-page project redrawn after a
# canvas redraw, every row's thumbnail made and drawn, beside the same thumbnails made at the
# rows' size and drawn onto Cairo;
# BM_BENCH=GUI/ObjectCommands/ColorLists: the swatch grid's 252 colour chips redrawn in a window
# through the drawing library, beside the same rectangles filled with Cairo;
# BM_BENCH=GUI/ObjectCommands/ColorPalette: the colour palette's grid of 252 chips redrawn in
# its window on the display, beside the same rectangles filled with Cairo, and the palette's
# command-status pass when nothing changed;
# BM_BENCH=GUI/ObjectCommands/CustomizeDialog: the Customize dialog on a symbol site opened to
# its first complete draw, and an effect change's preview refresh, each beside the site drawn
# once in its preview pane;
# BM_BENCH=GUI/GraphicsTable/GraphicCatalogue: a panel of 40 picture sites sharing 4 PNG
# pictures drawn through the graphic registry's image cache, warm and the first time, beside
# GdkPixbuf decoding the pictures and Cairo painting them at the same places).
# Arguments go to the benchmark (for example --benchmark_filter=Quartz
# --benchmark_repetitions=9 --benchmark_report_aggregates_only=true).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBM_TESTS=OFF -DBM_BENCHMARKS=ON
bench=${BM_BENCH:-Drawlib}
name=$(basename "$bench")
cmake --build "$build" --parallel "$(nproc)" --target "${name}Bench"
run=("$build/bench/$bench/${name}Bench" "$@")
case "$bench" in
  GUI/Document | GUI/Application | GUI/Attachments/InputCommands | BMCocoa/ChooseProject | \
  GUI/Printing/LayoutEngines | GUI/Printing/PreviewPanes | GUI/Panes/CategoryListBox | \
  GUI/FileCommands/PageDrawer | GUI/ObjectCommands/ColorPalette | \
  GUI/ObjectCommands/CustomizeDialog) display=1 ;;
  *) display=0 ;;
esac
if [[ $display == 1 && -z "${DISPLAY:-}" ]]; then
  run=("$root/tools/with-xvfb.sh" "${run[@]}")
fi
exec "${run[@]}"
