#pragma once
// The report screens of the main window: the report panels, the previews
// they open and the item analyses. The program and the GUI tests install
// them the same way.
namespace app {
class Ana;
}
namespace reports {
class ExportPrompt;
}

namespace reports::ui {

class PreviewWindows;

// `prompt` answers the previews' export prompt; nullptr for the real one.
// It must outlive the main window.
void installReportScreens(app::Ana& ana, reports::ExportPrompt* prompt = nullptr);

// The installed previews of `ana`, for the tests and benchmarks; nullptr before
// installReportScreens.
PreviewWindows* previewWindows(app::Ana& ana);

}  // namespace reports::ui
