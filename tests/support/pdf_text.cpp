/*
 * Cuts the PDF out of a captured printer job, writes it to a temporary folder and has the poppler
 * tools read it. The page count from pdfinfo decides how often pdftotext runs, once per page.
 * CodeTable then learns the font's codes from lines of known text, and ReadThrough applies that
 * table to other lines.
 */
#include "support/pdf_text.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "support/command_output.h"
#include "support/temp_dir.h"

namespace testing_support {

namespace {

std::string PdfWithin(const std::string& job) {
    const std::size_t start = job.find("%PDF-");
    const std::size_t end = job.rfind("%%EOF");
    if (start == std::string::npos || end == std::string::npos || end < start) return {};
    // The 5 is the length of "%%EOF", so that the end mark stays part of the PDF.
    return job.substr(start, end + 5 - start);
}

}  // namespace

PdfPages ReadPdfPages(const std::string& job) {
    TempDir dir;
    const std::string pdfPath = dir.File("job.pdf");
    WriteBytes(pdfPath, PdfWithin(job));
    PdfPages pdf;
    // Stays 0 when pdfinfo reports no pages, as for the empty file of a job without a PDF; no page
    // is read then.
    int pages = 0;
    std::istringstream info(CommandOutput("pdfinfo '" + pdfPath + "' 2>/dev/null"));
    for (std::string line; std::getline(info, line);) {
        if (line.starts_with("Pages:")) pages = std::stoi(line.substr(6));
        if (line.starts_with("Page size:")) pdf.paper = SingleBlanks(line.substr(10));
    }
    for (int page = 1; page <= pages; ++page) {
        const std::string n = std::to_string(page);
        // Raw: in the order drawn, every code kept, so that the table can read it.
        std::istringstream text(
            CommandOutput("pdftotext -raw -f " + n + " -l " + n + " '" + pdfPath + "' -"));
        std::vector<std::string>& lines = pdf.lines.emplace_back();
        // pdftotext ends a page with a form feed, which can arrive as a line of its own.
        for (std::string line; std::getline(text, line);)
            if (line != "\f" && !line.empty()) lines.push_back(line);
    }
    return pdf;
}

std::map<char, char> CodeTable(const std::vector<std::string>& shown,
                               const std::vector<std::string>& known) {
    std::map<char, char> table;
    for (std::size_t i = 0; i < shown.size() && i < known.size(); ++i) {
        // In a line of blanks find_first_not_of gives npos, at which substr would throw; the
        // minimum makes the text empty instead.
        const std::string text =
            known[i].substr(std::min(known[i].find_first_not_of(' '), known[i].size()));
        if (shown[i].size() != text.size()) continue;
        for (std::size_t c = 0; c < text.size(); ++c) {
            if (std::isspace(static_cast<unsigned char>(shown[i][c]))) continue;
            // emplace keeps the first pairing of a code. "xyx" known as "ABA" gives x = A and y =
            // B; known as "ABC" it would find x = A where C is needed, and the whole table is
            // given up.
            auto [at, added] = table.emplace(shown[i][c], text[c]);
            if (at->second != text[c]) return {};
        }
    }
    return table;
}

std::string ReadThrough(const std::map<char, char>& table, const std::string& shown) {
    std::string text;
    for (char code : shown) {
        auto at = table.find(code);
        text += at == table.end() ? code : at->second;
    }
    return SingleBlanks(text);
}

std::string SingleBlanks(const std::string& line) {
    // Reading by words also drops tabs and blanks at both ends; a line of blanks becomes empty.
    std::istringstream words(line);
    std::string result;
    for (std::string word; words >> word;) result += (result.empty() ? "" : " ") + word;
    return result;
}

}  // namespace testing_support
