// The example themes of the README's pictures, shared by the tools that
// take them.
#pragma once

#include "theme/ThemeCatalogue.h"

#include <array>

namespace tintwright::tools {

struct ExampleTheme
{
    const char *name;
    // The 47 values in theme text order.
    std::array<const char *, theme::ThemeCatalogue::fieldCount> values;
};

// Warm and light against cool and blue, and a dark one; every value valid,
// a font name that the system lacks in the warm one, to show the fallback
// caption.
inline const ExampleTheme exampleThemes[] = {
    {"ember", {"7A2E0E",      "D9782D", "F6C28B", "5C4033",       "A88B77", "EFE3D3", // roles
               "FCEBD6",      "F6D3A8", "EFB97E", "E59A5A",       "D07838", "B0582A", // window 1-6
               "8E4324",      "6E321C", "F2E6C8", "C9B38A",       "9A8466", "5E4E3C", // window 7-12
               "E8C9A0",      "FFFAF2", "F7EBDA", "A01818",       "FFF0DC", "D9A066",
               "D8C2A8",      "FBF1E4",           // table, search
               "F1E0CA",      "7B3FA0", "1F6F3F", //
               "DejaVu Sans", "1",      "12",     "DejaVu Serif", "1",      "13",
               "georgia",     "0",      "12", // fonts
               "verdana",     "0",      "10",     "georgia",      "1",      "12",
               "Nimbus Sans", "0",      "9"}},
    {"harbour", {"1F3A68",           "5A8AD0", "A8C8F0", "3C4658",       "8A96AA", "C8D2E0", // roles
                 "E6EEF8",           "C8DAF0", "A4C0E6", "7EA2D8",       "5A84C4", "3C68AC", // window 1-6
                 "2A5090",           "1C3A70", "D0F0EC", "90D0C8",       "50A8A0", "207870", // window 7-12
                 "9FB4D4",           "EEF3FA", "DCE5F2", "C02030",       "E0ECFF", "6F92C8",
                 "A8B8D0",           "D8E2F0",           // table, search
                 "C0CEE4",           "8A2BE2", "007A5E", //
                 "Nimbus Sans",      "1",      "12",     "Nimbus Sans",  "1",      "10",
                 "DejaVu Sans Mono", "0",      "12", // fonts
                 "tahoma",           "0",      "10",     "Nimbus Roman", "1",      "13",
                 "URW Gothic",       "0",      "9"}},
    // Dark faces under Metal's black text: the readability list flags them.
    {"midnight",
     {"9FB0FF", "3A4A8C", "27305C", "7080A0", "3A4150", "22262E",                           // roles
      "10141C", "1A2030", "243048", "2E3C5A", "38486C", "42547E",                           // window 1-6
      "4C6090", "566CA2", "1C2A2A", "264040", "305656", "3A6C6C",                           // window 7-12
      "2A3040", "1C2028", "242A34", "FF6060", "303848", "1C2230", "404858", "262C38",       // table, search
      "20262F", "C080FF", "60E0A0",                                                         //
      "dialog", "1",      "12",     "dialog", "0",      "12",     "dialog", "0",      "12", // fonts
      "dialog", "1",      "12",     "dialog", "1",      "12",     "dialog", "0",      "10"}},
};

} // namespace tintwright::tools
