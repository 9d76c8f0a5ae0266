/*
 * Checks how ChooseFileSetPlace picks the data folder and the fallback help text from facts passed
 * in as plain values, so no test has to set an environment variable. A named folder comes first,
 * then the program's own folder if the help text lies there, then XDG_DATA_HOME, then the home
 * folder. The help fallback follows the program's folder even when another folder is named.
 */
#include "shell/file_set_place.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

struct PlaceCase {
    const char* what;
    PlaceFacts facts;
    std::optional<FileSetPlace> place;
};

// Fields a row leaves out keep their defaults. An installed program's help is found by trading
// bin/ for share/veltron/: /opt/v/bin/ gives /opt/v/share/veltron/VELTS.HLP. A missing slash is
// added and an existing one not doubled, so /data and /data/ both give /data/veltron/.
const PlaceCase kCases[] = {
    {"a copy with its help text keeps its files beside it",
     {.programFolder = "/home/eva/toto/",
      .helpBesideProgram = true,
      .xdgDataHome = "/x",
      .home = "/home/eva"},
     FileSetPlace{"/home/eva/toto/", "/home/eva/toto/VELTS.HLP"}},
    {"beside it also where the system does not name the program",
     {.programFolder = "", .helpBesideProgram = true, .home = "/home/eva"},
     FileSetPlace{"", "VELTS.HLP"}},
    {"installed: the data folder of XDG_DATA_HOME, the help text under share",
     {.programFolder = "/usr/bin/", .xdgDataHome = "/data", .home = "/home/eva"},
     FileSetPlace{"/data/veltron/", "/usr/share/veltron/VELTS.HLP"}},
    {"XDG_DATA_HOME with its trailing slash",
     {.programFolder = "/opt/v/bin/", .xdgDataHome = "/data/", .home = "/home/eva"},
     FileSetPlace{"/data/veltron/", "/opt/v/share/veltron/VELTS.HLP"}},
    {"without XDG_DATA_HOME: ~/.local/share",
     {.programFolder = "/usr/bin/", .home = "/home/eva"},
     FileSetPlace{"/home/eva/.local/share/veltron/", "/usr/share/veltron/VELTS.HLP"}},
    {"a relative XDG_DATA_HOME counts as unset",
     {.programFolder = "/usr/bin/", .xdgDataHome = "data", .home = "/root/"},
     FileSetPlace{"/root/.local/share/veltron/", "/usr/share/veltron/VELTS.HLP"}},
    {"no home and no XDG_DATA_HOME: no data folder", {.programFolder = "/usr/bin/"}, std::nullopt},
    {"a named folder without the data folder's variables",
     {.programFolder = "/usr/bin/", .namedFolder = "/srv/toto"},
     FileSetPlace{"/srv/toto/", "/usr/share/veltron/VELTS.HLP"}},
    {"a named folder over the program's own; its help text stays the fallback",
     {.programFolder = "/home/eva/toto/",
      .helpBesideProgram = true,
      .home = "/home/eva",
      .namedFolder = "spieltag1/"},
     FileSetPlace{"spieltag1/", "/home/eva/toto/VELTS.HLP"}},
};

TEST(FileSetPlace, FollowsTheNamedFolderTheHelpTextAndTheEnvironment) {
    for (const PlaceCase& c : kCases) {
        std::optional<FileSetPlace> place = ChooseFileSetPlace(c.facts);
        // Once both sides agree on having a value, skipping the empty case makes the dereferences
        // below valid for both.
        ASSERT_EQ(place.has_value(), c.place.has_value()) << c.what;
        if (!place) continue;
        EXPECT_EQ(place->folder, c.place->folder) << c.what;
        EXPECT_EQ(place->helpFallback, c.place->helpFallback) << c.what;
    }
}

}  // namespace
}  // namespace shell
