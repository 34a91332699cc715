#pragma once
// The driver-name rules that propose a printer type, tried in this order;
// the first rule with a matching text gives its code. Names are compared
// lower-cased. The ZPL2 rule comes before the EPL2 rule ("lp2844-z" holds
// "lp2844"), both before the catch-all card rule for the maker's names.
// A label printer's driver that names its command language ("Zebra ZPL
// Label Printer", "Zebra EPL2 Label Printer", as CUPS lists them) gives
// that language's type whatever the model.
#include <cstdint>

namespace modPrinterTypesTable {

enum class Test { contains, is, beginsWith };

struct Rule {
    int32_t code;
    Test test;
    const char* text;
};

inline constexpr Rule kRules[] = {
    {1, Test::contains, "fargo"}, {1, Test::contains, "cardjet"},
    {1, Test::is, "c11_c16 card printer"}, {1, Test::is, "c25 card printer"}, {1, Test::is, "m11 card printer"},
    {1, Test::is, "pro-lx card printer"}, {1, Test::is, "pro card printer"}, {1, Test::is, "color id card ii"},
    {1, Test::is, "4225 card printer"}, {1, Test::is, "4250 card printer"}, {1, Test::is, "c10 card printer"},
    {1, Test::is, "c15 card printer"}, {1, Test::is, "m10 card printer"}, {1, Test::is, "uno card printer"},
    {1, Test::is, "pro-l card printer"}, {1, Test::is, "quatro card printer"},
    {1, Test::beginsWith, "dtc"}, {1, Test::beginsWith, "hdp"},
    {2, Test::contains, "magicard"}, {2, Test::contains, "ultra"},
    {3, Test::is, "smartdriver"},
    {4, Test::is, "matica chica"},
    {5, Test::contains, "evolis"},
    {7, Test::contains, "zpl"},
    {7, Test::contains, "90xiiii"}, {7, Test::contains, "96xiiii"}, {7, Test::contains, "105sl"},
    {7, Test::contains, "170pax"}, {7, Test::contains, "110pax"}, {7, Test::contains, "110xiiii"},
    {7, Test::contains, "140xiiii"}, {7, Test::contains, "170xiiii"}, {7, Test::contains, "220xiiii"},
    {7, Test::contains, "z4m"}, {7, Test::contains, "z6m"}, {7, Test::contains, "da402"},
    {7, Test::contains, "t402"}, {7, Test::contains, "r110xiiii"}, {7, Test::contains, "r2844-z"},
    {7, Test::contains, "r4m"}, {7, Test::contains, "r110xi"}, {7, Test::contains, "r170xi"},
    {7, Test::contains, "r-140"}, {7, Test::contains, "r402"}, {7, Test::contains, "lp2824-z"},
    {7, Test::contains, "lp2844-z"}, {7, Test::contains, "lp3844-z"}, {7, Test::contains, "s400"},
    {7, Test::contains, "s600"}, {7, Test::contains, "pa403"}, {7, Test::contains, "pt403"},
    {6, Test::contains, "epl2"},
    {6, Test::contains, "lp2443"}, {6, Test::contains, "lp2722"}, {6, Test::contains, "lp2742"},
    {6, Test::contains, "lp2824"}, {6, Test::contains, "lp2684"}, {6, Test::contains, "lp2844"},
    {6, Test::contains, "tlp2722"}, {6, Test::contains, "tlp2824"}, {6, Test::contains, "tlp2742"},
    {6, Test::contains, "tlp3742"}, {6, Test::contains, "2746"}, {6, Test::contains, "2746e"},
    {6, Test::contains, "tlp2684"}, {6, Test::contains, "ht-146"}, {6, Test::contains, "tlp2844"},
    {6, Test::contains, "tlp3842"},
    {0, Test::contains, "eltron"}, {0, Test::contains, "zebra"},
    {0, Test::beginsWith, "p110"}, {0, Test::beginsWith, "p120"}, {0, Test::beginsWith, "p205"},
    {0, Test::beginsWith, "p210"}, {0, Test::beginsWith, "p220"}, {0, Test::beginsWith, "p310"},
    {0, Test::beginsWith, "p320"}, {0, Test::beginsWith, "p420"}, {0, Test::beginsWith, "p520"},
    {0, Test::beginsWith, "p620"}, {0, Test::beginsWith, "p630"}, {0, Test::beginsWith, "p640"},
    {0, Test::beginsWith, "p720"},
    {11, Test::contains, "nisca"},
    {10, Test::contains, "javelin"},
    {10, Test::beginsWith, "j110"}, {10, Test::beginsWith, "j120"}, {10, Test::beginsWith, "j205"},
    {10, Test::beginsWith, "j210"}, {10, Test::beginsWith, "j220"}, {10, Test::beginsWith, "j310"},
    {10, Test::beginsWith, "j320"}, {10, Test::beginsWith, "j420"}, {10, Test::beginsWith, "j520"},
    {10, Test::beginsWith, "j620"}, {10, Test::beginsWith, "j630"}, {10, Test::beginsWith, "j640"},
    {10, Test::beginsWith, "j720"},
    {12, Test::contains, "edisecure"}, {12, Test::contains, "digid"}, {12, Test::contains, "dii idx"},
    {12, Test::contains, "dis dcp"}, {12, Test::contains, "vds cx"},
};

struct TypeName {
    int32_t code;
    const char* name;
};

inline constexpr TypeName kTypeNames[] = {
    {-1, "CUPS Printer"},
    {0, "Zebra / Eltron Card Printer"},
    {1, "Fargo Card Printer"},
    {2, "Ultra Magicard Card Printer"},
    {3, "Datacard Printer"},
    {4, "Matica Card Printer"},
    {5, "Evolis Card Printer"},
    {6, "Zebra / Eltron EPL2 Thermal Printer"},
    {7, "Zebra / Eltron ZPL2 Thermal Printer"},
    {9, "CUPS Printer"},
    {10, "Javelin Card Printer"},
    {11, "Nisca Card Printer"},
    {12, "EDISecure (XID/DCP) Card Printer"},
};

} // namespace modPrinterTypesTable
