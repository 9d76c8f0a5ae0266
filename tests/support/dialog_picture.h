#pragma once
// What a focused dialog of the program must show, built control by control at the places
// the dialog's layout gives (relative to its top-left corner, the frame included), and the
// screen tests' means of typing into dialogs and seeing where the focus is.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/os/cp437.h"
#include "platform/ui/core/keys.h"
#include "platform/ui/views/application.h"
#include "support/screen_text.h"
#include "support/shell_fixture.h"

namespace testing_support {

class DialogPicture {
public:
    DialogPicture(int width, int height, std::string_view title) : width_(width) {
        int length = static_cast<int>(cp437::Utf8Length(title));
        int x = (width - length) / 2;  // the title, with a blank either side
        rows_.push_back("╔═[■]" + Repeat("═", x - 6) + " " + std::string(title) + " " +
                        Repeat("═", width - x - length - 2) + "╗");
        for (int y = 1; y < height - 1; ++y)
            rows_.push_back("║" + std::string(width - 2, ' ') + "║");
        rows_.push_back("╚" + Repeat("═", width - 2) + "╝");
    }

    // Text at a cell, as it is (UTF-8).
    DialogPicture& Text(int x, int y, std::string_view utf8) {
        std::u32string row = Decode(rows_[y]);
        std::u32string text = Decode(utf8);
        row.replace(x, text.size(), text);
        rows_[y] = Encode(row);
        return *this;
    }
    // Text centred between two columns (right exclusive), as a static text centres a line.
    DialogPicture& Centred(int left, int right, int y, std::string_view utf8) {
        int length = static_cast<int>(cp437::Utf8Length(utf8));
        return Text(left + (right - left - length) / 2, y, utf8);
    }
    // A label or an input line: its text one cell in.
    DialogPicture& Inset(int x, int y, std::string_view utf8) { return Text(x + 1, y, utf8); }
    // A button of two rows from column left to right (exclusive), its title centred on the
    // face, the shadow to the right and below.
    DialogPicture& Button(int left, int y, int right, std::string_view title) {
        int face = right - left - 1;
        int length = static_cast<int>(cp437::Utf8Length(title));
        Text(left, y, std::string(face, ' ') + "▄");
        Text(left + (face - length) / 2, y, title);
        return Text(left, y + 1, " " + Repeat("▀", face));
    }
    // Radio buttons one per row, the chosen one marked.
    DialogPicture& Radio(int x, int y, const std::vector<std::string>& items, int chosen) {
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            Text(x, y + i, std::string(i == chosen ? " (•) " : " ( ) ") + items[i]);
        return *this;
    }

    const std::vector<std::string>& Rows() const { return rows_; }
    int Width() const { return width_; }

private:
    static std::u32string Decode(std::string_view utf8) {
        std::u32string out;
        for (std::size_t pos = 0; pos < utf8.size();) out += cp437::DecodeUtf8(utf8, pos);
        return out;
    }
    static std::string Encode(const std::u32string& text) {
        std::string bytes;
        for (char32_t c : text) bytes += static_cast<char>(cp437::FromCodePoint(c));
        return cp437::ToUtf8(bytes);
    }

    int width_;
    std::vector<std::string> rows_;
};

// Every row of the dialog whose top-left corner is at the screen cell; the screen as its
// rows of code page 437 characters.
inline void ExpectPicture(const std::vector<std::string>& screen, ui::Point corner,
                          const DialogPicture& picture) {
    for (int y = 0; y < static_cast<int>(picture.Rows().size()); ++y)
        EXPECT_EQ(cp437::ToUtf8(screen.at(corner.y + y).substr(corner.x, picture.Width())),
                  picture.Rows()[y])
            << "row " << y;
}

// The keys that type a text.
inline std::vector<std::uint16_t> Typed(std::string_view text) {
    std::vector<std::uint16_t> codes;
    for (char c : text) {
        auto ch = static_cast<std::uint8_t>(c);
        codes.push_back(static_cast<std::uint16_t>(ui::keys::ScanOfCharacter(ch) << 8 | ch));
    }
    return codes;
}

// The bounds, in its dialog, of the control that has the focus in the front window.
inline ui::Rect FocusedControl(ui::Application& app) {
    auto* dialog = dynamic_cast<ui::Group*>(app.Desktop().Current());
    if (!dialog || !dialog->Current()) return {};
    return dialog->Current()->Bounds();
}

// The shell on the memory screen, for one dialog called as a command would call it.
struct DialogFixture : ShellFixture, ::testing::Test {
    void SetUp() override { Start(); }
    const program::CommandContext& Context() { return app->CommandContext(); }
    void Keys(const std::vector<std::uint16_t>& codes) {
        for (std::uint16_t code : codes) events.script.Add(ui::Event::Key(code));
    }
    void Type(std::string_view text) { Keys(Typed(text)); }
    // A pause in the script, at which the test looks at the screen.
    void Pause() { events.script.Idle(); }
    // The screen (rows of code page 437 characters), the focused control and the number of
    // speaker calls so far, at every pause.
    struct Seen {
        std::vector<std::string> rows;
        ui::CellGrid cells;
        ui::Rect focus;
        std::size_t tones;
        ui::Attr Attr(ui::Point cell) const { return cells.At(cell).attr; }
    };
    std::vector<Seen> seen;
    void WatchPauses() {
        events.atPause = [this] {
            Seen s;
            s.rows = ScreenRows(screen);
            s.cells = screen.Cells();
            s.focus = FocusedControl(*app);
            s.tones = speaker.log.size();
            seen.push_back(std::move(s));
        };
    }
    // Sets the coverage of the first matches, one text of three characters each.
    void Cover(std::initializer_list<const char*> texts) {
        int m = 0;
        for (const char* t : texts) state.system.coverage[m++] = {t[0], t[1], t[2]};
    }
};

}  // namespace testing_support
