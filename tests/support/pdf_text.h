#pragma once
// What a PDF printer queue printed, read back page by page with poppler-utils (pdfinfo,
// pdftotext). The text filter's font may give its glyphs codes of its own instead of the
// characters (an embedded font without a table back to text), so the page texts are
// read through the code table that a page of known text yields.
#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct PdfPages {
    std::string paper;  // pdfinfo's page size of the first page: "595 x 842 pts (A4)"
    // Per page, its lines with text, as pdftotext gives them in the order drawn.
    std::vector<std::vector<std::string>> lines;
};
// The pages of the PDF within a printer job (from "%PDF-" to the last "%%EOF", without the
// printer's job commands around it); none when the job holds no PDF.
PdfPages ReadPdfPages(const std::string& job);

// Code by code, the characters that the lines shown stand for, from the lines known to be
// shown there. pdftotext leaves out the blanks a line begins with and turns some codes
// into blanks of its own, which tell nothing; so do lines of another length. Empty when a
// code would stand for two characters.
std::map<char, char> CodeTable(const std::vector<std::string>& shown,
                               const std::vector<std::string>& known);
// The line read through the table, codes not in it as they are, with its words separated
// by single blanks (pdftotext puts its own blanks between words).
std::string ReadThrough(const std::map<char, char>& table, const std::string& shown);
// The words of a line separated by single blanks.
std::string SingleBlanks(const std::string& line);

}  // namespace testing_support
