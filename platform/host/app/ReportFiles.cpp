#include "host/app/ReportFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "host/ReportRtf.h"
#include "host/ReportText.h"
#include "host/WordObject.h"
#include "host/app/PlaceOwner.h"

namespace qelt::app {
namespace {

std::string StageReport(OutputFiles& files, const std::filesystem::path& folder, const std::string& name,
                        const CWordObject& report) {
    report::RtfDocument document;
    const std::string body = report::ReportRtfBody(report, document);
    std::string error = files.Stage((folder / (name + ".rtf")).string(), document.Document(body));
    if (!error.empty()) return error;
    error = files.Stage((folder / (name + ".txt")).string(), report::ReportText(report));
    if (!error.empty()) return error;
    int picture = 0;
    for (int i = 0; i < report.GetRowCount(); ++i) {
        const CWordRow* row = report.GetRow(i);
        if (row->GetKind() != CWordRow::kindPicture) continue;
        const std::vector<unsigned char>& png = row->GetPng();
        error = files.Stage((folder / (name + "-" + std::to_string(++picture) + ".png")).string(),
                            std::string(png.begin(), png.end()));
        if (!error.empty()) return error;
    }
    return "";
}

// The command's name in a report file's name ("zhjmjs" in "zhjmjs-full-2.png"), or "" when the name
// is none of a report: <stem>-full or <stem>-short, then .rtf, .txt, or -<n>.png.
std::string ReportNameStem(const std::string& name, bool picturesOnly) {
    const size_t dash = name.find('-');
    if (dash == 0 || dash == std::string::npos) return "";
    const std::string stem = name.substr(0, dash);
    if (stem.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") != std::string::npos) return "";
    for (const std::string kind : {"-full", "-short"}) {
        if (name.compare(dash, kind.size(), kind) != 0) continue;
        const std::string rest = name.substr(dash + kind.size());
        if (!picturesOnly && (rest == ".rtf" || rest == ".txt")) return stem;
        if (rest.size() > 5 && rest[0] == '-' && rest.compare(rest.size() - 4, 4, ".png") == 0 &&
            rest.find_first_not_of("0123456789", 1) == rest.size() - 4)
            return stem;
    }
    return "";
}

}  // namespace

std::string ReportFileStem(const std::string& command) {
    std::string stem = command.compare(0, 2, "C:") == 0 || command.compare(0, 2, "c:") == 0 ? command.substr(2) : command;
    for (char& c : stem) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return stem;
}

bool IsReportName(const std::string& name, const std::string& stem) { return ReportNameStem(name, false) == stem; }

std::string MakeOutputFolder(const std::string& folder) {
    std::error_code ec;
    MakeFolders(folder, ec);
    return ec ? "cannot make the output folder " + folder + ": " + ec.message() : "";
}

std::string StageReportFiles(OutputFiles& files, const std::string& folder, const std::string& stem,
                             const CWordObject& fullReport, const CWordObject& shortReport) {
    std::string error = StageReport(files, folder, stem + "-full", fullReport);
    return error.empty() ? StageReport(files, folder, stem + "-short", shortReport) : error;
}

void RemoveEarlierPictures(const std::string& folder, const std::string& stem, OutputFiles& files) {
    files.RemoveEarlier(folder, [stem](const std::string& name) { return ReportNameStem(name, true) == stem; });
}

bool AreOneRunsOutputs(const std::vector<std::string>& paths) {
    // The folder and command that most of the paths name; every path but one must be a report of it.
    std::map<std::pair<std::string, std::string>, size_t> reports;
    for (const std::string& path : paths) {
        const std::filesystem::path place(path);
        const std::string stem = ReportNameStem(place.filename().string(), false);
        if (!stem.empty()) ++reports[{place.parent_path().string(), stem}];
    }
    size_t most = 0;
    for (const auto& [key, count] : reports) most = std::max(most, count);
    return paths.size() <= most + 1;
}
}  // namespace qelt::app
