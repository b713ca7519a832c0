// qelt: the host program. It loads the module, lists its commands, and runs one command under a
// user script (or, without one, calculates on the stored or default input), then writes the
// reports out. Exit codes: 0 done, 1 the module or the output failed (stdout among them), 2 a bad
// command line, command name or script, 3 a store that cannot be used, 4 the run's last calculation
// gave no result or its last drawing was declined, 5 the page refused a value that the script
// entered or an action it took. Only a run that comes to 0 changes the store and the output files
// (it still ends with 1 when stdout does not take what it printed).
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "com/ClassRegistry.h"
#include "host/CommandReports.h"
#include "host/Help.h"
#include "host/ReportText.h"
#include "host/Store.h"
#include "host/VuskApp.h"
#include "host/VuskMainInfo.h"
#include "host/VuskWorkDlg.h"
#include "host/YorWord.h"
#include "host/app/ModuleLoader.h"
#include "host/app/Options.h"
#include "host/app/OptionFiles.h"
#include "host/app/OutputFiles.h"
#include "host/app/ReportFiles.h"
#include "host/app/RunSummary.h"
#include "host/app/ScriptFile.h"
#include "host/app/StdoutBuffer.h"
#include "host/app/StoreSession.h"
#include "mfc/base/Encoding.h"
#include "mfc/person/InteractionLog.h"
#include "mfc/person/UserScript.h"
#include "plateserver/interface/PlateRecords.h"
#include "plateserver/interface/PlateSolver.h"
#include "render/Render.h"
#include "resources/FrameworkResource.h"

namespace {

using namespace qelt::app;

enum ExitCode { kDone = 0, kFailed = 1, kUsage = 2, kStore = 3, kNothingCalculated = 4, kRefusedValue = 5 };

// How long a run waits for another run on the same store to end.
constexpr std::chrono::seconds kStoreWait(30);

// A standard stream that the caller closed (">&-") is held on /dev/null, opened for reading only,
// so that no file of the run gets its number: what the run prints there would go into that file
// (the Word output). Writes to it fail as they did, and stdout's failure is still told.
void HoldClosedStandardStreams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        const int held = open("/dev/null", O_RDONLY);  // the lowest free number: fd
        if (held >= 0 && held != fd) close(held);
    }
}

int Fail(int code, const std::string& message) {
    std::cerr << "qelt: " << message << "\n";
    return code;
}

int List() {
    for (int i = 0; i < g_VuskMainInfo.GetCaltFuncCount(); ++i) {
        const _tagCaltInfo* info = g_VuskMainInfo.GetCaltFuncAt(i);
        std::cout << qelt::text::GbkToUtf8ForDisplay(info->strCommand.Str()) << "\t"
                  << qelt::text::GbkToUtf8ForDisplay(info->strTitle.Str()) << "\t" << info->chLetter << "\n";
    }
    return kDone;
}

// A run whose last calculation gave no result, or whose last drawing was declined, writes no
// reports: it tells why, from the work dialog's last step toward a report or a drawing. The input
// check's list (ending in "请返回修改!") goes to stdout.
int NothingCalculated() {
    size_t start = 0;
    const qelt::host::CalculationStep step = qelt::host::LastCalculationStep(start);
    const std::string shown = qelt::InteractionLog::Instance().MessagesSince(start);
    if (step == qelt::host::CalculationStep::InputRefused) {
        if (!shown.empty()) std::cout << shown << "\n";
        return Fail(kNothingCalculated, "nothing was calculated: the input check refused it");
    }
    std::string oneLine = shown;
    for (char& c : oneLine) c = c == '\n' ? ' ' : c;
    if (step == qelt::host::CalculationStep::DrawingDeclined)
        return Fail(kNothingCalculated, "nothing was drawn: the page declined the drawing: " + oneLine);
    if (step != qelt::host::CalculationStep::None)
        return Fail(kNothingCalculated, shown.empty() ? "nothing was calculated: the calculation gave no result"
                                                      : "nothing was calculated: the calculation refused it: " + oneLine);
    return Fail(kNothingCalculated, u8"nothing was calculated: the script ended before \"计算\"");
}

// The script as messages name it: its file, or "script" when it comes from stdin.
std::string ScriptName(const std::string& path) { return path == "-" ? "script" : path; }

// The script's actions; without a script file, the mode's own "计算": the button "计算" (553), or in
// mode 0, where the work dialog's buttons are hidden, the host's message that calculates everything
// (a prompt that comes up, such as a warning list, is then closed by the loop as with its close
// box, which lets the calculation go on).
bool LoadScript(const Options& options, qelt::UserScript& script, std::vector<std::string>& snapNames,
                std::string& error) {
    if (!options.scriptPath) {
        if (options.mode == 0) {
            qelt::UserAction calculate;
            calculate.kind = qelt::UserAction::Kind::Message;
            calculate.number = WM_VUSK_ONCALCULATEALL;
            script.Add(calculate);
        } else {
            script.Click(IDC_WORK_CALCULATE);
        }
        return true;
    }
    const std::string& path = *options.scriptPath;
    std::string text;
    error = ReadScriptFile(path, text);
    if (!error.empty()) return false;
    ParsedScript parsed = ParseScript(text);
    if (!parsed.ok) {
        error = ScriptName(path) + ":" + std::to_string(parsed.errorLine) + ": " + parsed.error;
        return false;
    }
    for (const qelt::UserAction& action : parsed.actions) {
        if (action.kind == qelt::UserAction::Kind::Snap && !options.snapDir) {
            error = ScriptName(path) + ":" + std::to_string(action.line) + ": \"snap\" needs --snap DIR";
            return false;
        }
        if (action.kind == qelt::UserAction::Kind::Snap) snapNames.push_back(action.text.Str());
        script.Add(action);
    }
    return true;
}

// The end of a run that calculated or drew: the outputs (the reports, when given) are staged, the
// store's copy is made ready, and the outputs and the store are put in place as one. A failure on
// the way leaves both as they were.
int Finish(StoreSession& store, OutputFiles& outputs, const Options& options, const std::string& stem,
           const CWordObject* fullReport, const CWordObject* shortReport) {
    std::string error;
    if (fullReport && shortReport) error = StageReportFiles(outputs, options.outDir, stem, *fullReport, *shortReport);
    if (!error.empty()) return Fail(kFailed, error + "; the outputs and the store were left as they were");
    error = store.Prepare();
    if (!error.empty()) return Fail(kStore, error + "; the outputs and the store were left as they were");
    if (fullReport) RemoveEarlierPictures(options.outDir, stem, outputs);
    error = store.Replace(outputs);
    if (!error.empty()) return Fail(kFailed, error);
    if (fullReport && !options.quiet) std::cout << qelt::report::ReportText(*fullReport);
    std::cout << RunSummary();
    return kDone;
}

int Run(const Options& options) {
    qelt::UserScript script;
    std::string error;
    std::vector<std::string> snapNames;
    if (!LoadScript(options, script, snapNames, error)) return Fail(kUsage, error);
    script.StopAtRefusedValues(true);

    const qelt::text::Conversion name = qelt::text::Utf8ToGbk(options.command);
    const _tagCaltInfo* info = name.ok ? g_VuskMainInfo.FindCaltFunc(name.text.c_str()) : nullptr;
    if (!info) return Fail(kUsage, "unknown command \"" + options.command + "\" (\"qelt list\" shows the commands)");
    const std::string command = qelt::text::GbkToUtf8ForDisplay(info->strCommand.Str());
    const std::string stem = ReportFileStem(command);

    const std::string storePath = options.storePath ? *options.storePath : DefaultStorePath();
    if (storePath.empty()) return Fail(kStore, "no store: HOME is not set; give one with --store FILE");
    // Options that name one file by two spellings would have the run replace one with the other, and
    // a Word output that is a device or a pipe would be replaced by a file.
    RunFiles files;
    files.store = storePath;
    files.defaultStore = !options.storePath;
    files.word = options.wordPath;
    if (options.scriptPath && *options.scriptPath != "-") files.script = options.scriptPath;
    files.outDir = options.outDir;
    files.snapDir = options.snapDir;
    files.stem = stem;
    files.snapNames = snapNames;
    error = CheckRunFiles(files);
    if (!error.empty()) return Fail(kUsage, error + "; nothing was run");

    // The output folder, and the Word output's, are made before the run, so that a run is never lost
    // for want of them.
    error = MakeOutputFolder(options.outDir);
    const std::filesystem::path wordFolder = options.wordPath ? std::filesystem::path(*options.wordPath).parent_path() : "";
    if (!error.empty()) return Fail(kFailed, error);
    if (!wordFolder.empty()) error = MakeOutputFolder(wordFolder.string());
    if (!error.empty()) return Fail(kFailed, "the Word output cannot be written: " + error);

    // Pictures of the dialog go to the --snap folder as they are taken; one that cannot be written
    // fails the run at its end, which then changes neither the outputs nor the store.
    std::vector<std::string> snapErrors;
    if (options.snapDir) {
        error = MakeOutputFolder(*options.snapDir);
        if (!error.empty()) return Fail(kFailed, error);
        script.SetSnapHandler(
            [&](HWND dialog, const std::string& snapName) {
                std::string why;
                const std::string png = qelt::render::SnapWindow(dialog);
                if (png.empty()) why = "no picture of the dialog for " + snapName;
                else qelt::render::WriteFile(*options.snapDir + "/" + snapName + ".png", png, &why);
                if (!why.empty()) snapErrors.push_back(why);
                return std::string();
            },
            stem);
    }

    // The Word output is written under a temporary name and put in place with the reports. What
    // killed runs left in the output folder goes first, whatever this run comes to.
    OutputFiles outputs;
    outputs.CleanFolder(options.outDir);
    std::string wordStaged;
    if (options.wordPath) {
        wordStaged = outputs.Reserve(*options.wordPath, &error);
        if (wordStaged.empty()) return Fail(kFailed, "the Word output cannot be written: " + error);
    }

    StoreSession store;
    std::vector<std::string> guarded;
    if (files.script) guarded.push_back(*files.script);
    error = store.Open(storePath, kStoreWait, guarded);
    for (const std::string& note : store.RecoveryNotes()) std::cerr << "qelt: " << note << "\n";
    if (!error.empty()) return Fail(kStore, error);

    g_VuskMainInfo.SetCaltDlgType(options.mode);
    CYorWord::SetOutputPath(options.wordPath ? wordStaged.c_str() : nullptr);
    qelt::host::ClearCommandReports();
    {
        qelt::ScopedUserScript installed(script);
        g_VuskMainInfo.CallCaltFunc(info->strCommand);
    }
    // What the script read goes to stdout; what the person saw and answered, and the help asked
    // for, to stderr.
    for (const qelt::InteractionEntry& entry : qelt::InteractionLog::Instance().Entries())
        (entry.kind == "read" || entry.kind == "controls" ? std::cout : std::cerr) << entry.Describe() << "\n";
    for (const qelt::host::HelpRequest& request : qelt::host::HelpRequests())
        std::cerr << "help \"" << request.product << "\": " << qelt::text::GbkToUtf8ForDisplay(request.topic) << "\n";
    // A run without a script names the mode's own step, never a line of a script.
    auto failure = [&] {
        return options.scriptPath ? ScriptName(*options.scriptPath) + ": " + script.Error()
                                  : "the run's calculation without a script: " + script.ErrorWithoutLine();
    };
    if (script.PageRefusal())
        return Fail(kRefusedValue, failure() + "; no report was written and the store was left as it was");
    // A line that the script still holds met a work dialog that an earlier line closed.
    if (!script.Failed() && script.Next()) script.Fail(*script.Next(), "the work dialog was closed before it");
    if (script.Failed()) return Fail(kUsage, failure() + "; nothing was stored");
    if (!CYorWord::GetOutputFailure().empty())
        return Fail(kFailed, "the Word output failed; the outputs and the store were left as they were");
    for (const std::string& why : snapErrors) std::cerr << "qelt: " << why << "\n";
    if (!snapErrors.empty()) return Fail(kFailed, "a picture failed; the outputs and the store were left as they were");

    // A stored value that the run could not read as its page asks (of another kind, a text too long)
    // gave way to its default: unless a value was typed in its place, the run calculated from a
    // value that nobody gave, and would store it. The input check refuses a calculation while one
    // stands: a run whose last calculation it refused so ends here too, with the check's list.
    size_t stepStart = 0;
    const qelt::host::CalculationStep step = qelt::host::LastCalculationStep(stepStart);
    if (step == qelt::host::CalculationStep::UnreadValueRefused) {
        const std::string shown = qelt::InteractionLog::Instance().MessagesSince(stepStart);
        if (!shown.empty()) std::cout << shown << "\n";
    }
    if (qelt::host::UnreadStoredValueCount() > 0)
        return Fail(kStore, "the store " + storePath +
                                " holds values that the run cannot read (named above), whose defaults it took: type a "
                                "value in the place of each; no report was written and the store was left as it was");
    if (step == qelt::host::CalculationStep::UnreadValueRefused)
        return Fail(kStore, "the run's last calculation was refused: the store " + storePath +
                                " held values that the run could not read (named above) until a value was typed in "
                                "their place; no report was written and the store was left as it was");
    // The run's last step decides: an input check that refused (in a command without reports too), a
    // calculation that refused, or gave an empty report, or a drawing that the page declined, ends the
    // run with nothing written or stored, whatever an earlier step gave. A run whose last step sent a
    // drawing ends with it: its reports are written when it built them, and otherwise none. A command without a report page hands over no reports: what it
    // calculated is on its page, for the script to read, and what it sent to draw is in the summary.
    const CWordObject* fullReport = qelt::host::KeptFullReport();
    const CWordObject* shortReport = qelt::host::KeptShortReport();
    const bool reportBuilt = fullReport && fullReport->GetRowCount() > 0;
    if (step == qelt::host::CalculationStep::DrawingDeclined || step == qelt::host::CalculationStep::InputRefused ||
        (fullReport && step != qelt::host::CalculationStep::Drawn &&
         (step != qelt::host::CalculationStep::Calculated || !reportBuilt)))
        return NothingCalculated();
    if (fullReport && !reportBuilt) {
        std::cout << "reports: none written (the run drew without building a report)\n";
        fullReport = shortReport = nullptr;
    }
    // A Word output that "加入列表" did not write stays as it was.
    std::error_code ec;
    if (options.wordPath && (std::filesystem::file_size(wordStaged, ec) == 0 || ec)) outputs.Drop(*options.wordPath);
    return Finish(store, outputs, options, stem, fullReport, shortReport);
}

}  // namespace

int main(int argc, char** argv) {
    HoldClosedStandardStreams();
    // A reader of stdout that went away fails the writes (told below), not the process.
    std::signal(SIGPIPE, SIG_IGN);
    StdoutBuffer out;
    ScopedStdout scopedOut(out);
    ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << "qelt: " << parsed.error << "\n" << UsageText();
        return kUsage;
    }
    const Options& options = *parsed.options;
    if (options.action == Action::Help) {
        std::cout << UsageText();
        return kDone;
    }
    // The irregular slab's analysis server is installed with the host: the records of its type
    // library, and its library, which CoCreateInstance loads when the slab first asks for the class.
    RegisterPlateRecordTypes();
    CoRegisterInprocServer(CLSID_PlateSolver, QELT_PLATESERVER_PATH);
    CVuskApp app;
    std::string error;
    std::unique_ptr<LoadedModule> module = LoadedModule::Load(QELT_MODULE_PATH, &error);
    if (!module) return Fail(kFailed, error);
    const int code = options.action == Action::List ? List() : Run(options);
    // What the run printed must reach stdout: a run whose report could not be printed there fails,
    // though its files and its store stay as they were put in place.
    std::cout.flush();
    if (out.Error() && code == kDone)
        return Fail(kFailed, std::string("the report could not be written to stdout: ") + std::strerror(out.Error()) +
                                 "; the outputs and the store hold the run");
    return code;
}
