// The files of a run's two reports in the output folder, named after the command ("zhjmjs" for
// "C:ZHJMJS"): <name>-full.rtf and <name>-short.rtf (RTF documents as the Word output writes them),
// <name>-full.txt and <name>-short.txt (UTF-8 text renderings), and each picture of a report as
// <name>-full-<n>.png or <name>-short-<n>.png, numbered from 1 in report order.
#pragma once

#include <string>
#include <vector>

#include "host/app/OutputFiles.h"

class CWordObject;

namespace qelt::app {

// "zhjmjs" for "C:ZHJMJS": the name without its "C:" prefix, in lower case.
std::string ReportFileStem(const std::string& command);

// Whether name is that of a report file of the command (a text, an RTF document or a picture).
bool IsReportName(const std::string& name, const std::string& stem);

// Makes the output folder when missing; "" on success, otherwise why not (UTF-8).
std::string MakeOutputFolder(const std::string& folder);

// Stages the files among the run's outputs; "" on success, otherwise what could not be written (UTF-8).
std::string StageReportFiles(OutputFiles& files, const std::string& folder, const std::string& stem,
                             const CWordObject& fullReport, const CWordObject& shortReport);

// Has the commit remove the report pictures of the command that earlier runs left in the folder
// and that the run's outputs do not hold (a picture numbered beyond the run's last), as the folder
// holds them once the commit holds it.
void RemoveEarlierPictures(const std::string& folder, const std::string& stem, OutputFiles& files);

// Whether the paths can be one run's outputs: report files of one command in one folder, and at
// most one other file (the Word output).
bool AreOneRunsOutputs(const std::vector<std::string>& paths);

}  // namespace qelt::app
