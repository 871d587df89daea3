/*
 * Turns a speaker's name into the name of a portrait image, so that "Ralby" gives "portrait0004".
 * A constant list pairs names with numbers; the first lookup copies it into a shared table held in
 * a static pointer, and later lookups reuse that table. A name found there always gives the same
 * image, while an unlisted one gets a random pick from a short list of stock faces. No set-up call
 * is needed, because each lookup goes through the accessor that builds the table on demand.
 */
#include "definitions/character/PortraitNames.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "core/StaticReset.h"
#include "qor/tools/Random.h"

namespace definitions::character {

// Null until the first get(), which takes null to mean that the table has yet to be built. The
// table is const through this pointer, so holders can share it without changing what others look
// up.
std::shared_ptr<const PortraitNames::Table> PortraitNames::portraitNames;
// The pointer above is the only state kept here between calls. Once it is null again, the next
// get() rebuilds an equal table from ENTRIES, and anyone still holding the earlier shared_ptr
// keeps that table alive.
CORE_RESET(PortraitNames::reset);

namespace {

// One row of the constant list. Both members can be built at compile time, which lets ENTRIES be
// constexpr; a std::string member would not allow that for a list of this kind.
struct Entry {
    // A view that owns no text. That holds up here because each row is written from a string
    // literal, which lives as long as the program; a view of a temporary string would dangle.
    std::string_view name;
    // Written without padding; the zeros are added when the image name is made. The rows run from
    // 1 to 57 with gaps, as 42, 43 and 52 have no names, so a number is not a position in the
    // list.
    int number;
};

// The faces shown for a speaker the table does not know.
constexpr std::array<std::string_view, 5> STOCK_PORTRAITS{"portrait0007", "portrait0005", "portrait0006",
                                                          "portrait0017", "portrait0025"};

// Every named speaker of the dialogs, quests and bars, by portrait number. The empty name,
// the name of one space and the quoted AI name are speakers too.
constexpr Entry ENTRIES[] = {
    // 1
    {"Thaddeus", 1},
    // 2
    {"Lydia", 2},
    // 3
    {"Mad Harry", 3}, {"Rusk Rovk", 3}, {"Cad Heart", 3}, {"Ramsey Ulyov", 3}, {"Lidici Falzone", 3},
    {"Willish Ross", 3}, {"Hallsy Tilly", 3}, {"Alquin Brugh", 3}, {"Gintiv Gor", 3}, {"Stern Coker", 3}, {"Wane", 3},
    {"Moore Danny-Russel", 3}, {"Tom Waymend", 3}, {"Imkay Lake", 3}, {"Yisha Jenks Jnr", 3},
    {"Captain Stewart Raik", 3}, {"Braford Lamar", 3}, {"Ludwick Bramm", 3}, {"Harold Rook", 3}, {"Ch'ilia Fuia", 3},
    {"Morton Dix", 3}, {"Emmanuel Orsz", 3}, {"Kryl Marcos", 3}, {"Lamart Chadavski", 3},
    // 4
    {"Ralby", 4}, {"Cyris Trik", 4}, {"Eysten Stait", 4}, {"Mr Wong", 4}, {"Yin Chakrabi", 4}, {"Gustov Gor", 4},
    {"D'haq's Bounty Hunter", 4}, {"Gesl Yu", 4}, {"Crason Hill", 4}, {"Willis Houer", 4}, {"Sindy Saint", 4},
    {"Pridion Mar", 4}, {"Guil Ulnyov", 4}, {"General Cary Moore", 4}, {"Charq Tan", 4}, {"Irium Gale", 4},
    {"Pereguin Cole", 4}, {"Tempkin Rand", 4}, {"Saul", 4}, {"Peter Angell", 4}, {"Viddy Hitt", 4},
    {"Minderbinder Twen", 4}, {"Ambergruase Muhmeed", 4}, {"Willis Morgan", 4}, {"Mortimer Gridston", 4},
    {"Exeter Colawski", 4},
    // 5
    {"Port Control", 5}, {"The Hermes", 5}, {"Lorrs Akimbo", 5}, {"Arnie Arvin", 5}, {"Arnie", 5},
    {"Apostle Notary", 5}, {"Karl Carlson", 5},
    // 6
    {"Transport", 6}, {"Prison Transport", 6}, {"Drias Kale", 6}, {"Oglu Glove", 6}, {"Vissy", 6}, {"Vissy Realm", 6},
    {"Tilman Ondl", 6}, {"Olivier Sherring", 6}, {"Liv Phoenix", 6}, {"Imran McGee", 6}, {"Sirin Blayke", 6},
    {"Artimus Finn", 6}, {"Brace Falks", 6}, {"Dylan Rong-Haki", 6}, {"Ahklim Rik", 6}, {"Pull Haisley", 6},
    {"Cobi Goldberg", 6}, {"Owen Beagle", 6}, {"Orwell Frank", 6}, {"Quan", 6}, {"Munroe Ranson", 6},
    {"Revokin Charm", 6}, {"Ardle Redi", 6}, {"Largole Naut", 6}, {"Jurg", 6}, {"Taw-Chak Jane", 6},
    {"Tiblery Yel", 6}, {"Iziah Saol", 6},
    // 7
    {"Metre Readings", 7}, {"General Butler", 7}, {"Butler", 7}, {"Arbuckle Right", 7}, {"Pimir Falzone", 7},
    {"Tinny Tailor", 7}, {"Manuel Morrow", 7}, {"Herme Martinez", 7}, {"Herb Gallow", 7}, {"Morris Harvey", 7},
    {"Dimitir Falzone", 7}, {"Darrol Gallow", 7}, {"D'haq", 7}, {"Chiner", 7}, {"Aaron Bootstrap", 7},
    {"David Gear", 7}, {"Lt. Ivan Wine", 7}, {"Randell Romi", 7}, {"Eory Gej", 7}, {"Chester Townsend", 7},
    {"Barry Coloth", 7}, {"Jack May", 7}, {"Luthor Kaj", 7}, {"Ely Rock", 7}, {"Tavistock Stone", 7},
    {"Milo Fiest", 7}, {"Toadfish Murphy", 7}, {"Tibal Wealth", 7}, {"Singh Lo", 7}, {"Vanesi Sariha", 7},
    {"Hobb Tyn", 7}, {"Pep Vienhouse", 7}, {"Pino Allcot", 7}, {"Gru Tee", 7}, {"Billy Gibds", 7},
    {"Armin Dazzle", 7},
    // 8
    {"Liabom Jelks", 8}, {"Lojan B'ile", 8}, {"Lojan B'ile (local)", 8}, {"Photographer Jelks", 8},
    {"Photographer", 8}, {"Edward Cold", 8}, {"Petor Gibson", 8}, {"Wilv", 8}, {"Dennis Locke", 8}, {"Tet King", 8},
    {"Redcoat Weapon Smuggler", 8}, {"Greencoat Weapon Smuggler", 8}, {"Reginald White", 8}, {"Tobias May", 8},
    {"Winslow Hall", 8}, {"Rabbit Cray", 8}, {"Some Guy", 8}, {"Vladistock Course", 8}, {"Kasier Bateman", 8},
    {"Frankwell Black", 8}, {"Allen Hill", 8}, {"Andy Yillam", 8}, {"Herbert Grand", 8}, {"Honour Black", 8},
    {"Opie", 8}, {"Arturo Hassandra", 8}, {"Naseri Khan", 8}, {"Ivan Straus", 8},
    // 9
    {"Derader", 9},
    // 10
    {"Hardgrove", 10},
    // 11
    {"Vellumar", 11}, {" ", 11},
    // 12
    {"Petre Bowl", 12},
    // 13
    {"Ra'ol", 13}, {"Li Fun", 13}, {"Byte Off", 13},
    // 14
    {"TNN [Tricorp News Network]", 14}, {"Tricorp News Network", 14}, {"TNN", 14},
    // 15
    {"Stein", 15}, {"Apoch", 15},
    // 16
    {"Morgan Reynolds", 16}, {"Rutly Stevenson", 16},
    // 17
    {"Filo May", 17}, {"Cultist", 17}, {"Laru Rampsteen", 17}, {"Plug", 17}, {"Saric San", 17},
    // 18
    {"Randy Socket", 18}, {"Jeremiah Creek", 18},
    // 19
    {"Silk", 19}, {"Dexter Silk", 19}, {"Vladimir Silk", 19}, {"Dibert Stone", 19}, {"Morlan Beck", 19},
    {"Marlen Dence", 19}, {"William Quinn", 19}, {"Lorr Sin", 19}, {"Urr Inn", 19}, {"Stelio Kontos", 19},
    {"Bro Dude", 19}, {"Rettub Nekihc", 19}, {"Twen Dol", 19},
    // 20
    {"Kera", 20}, {"Lambert Kera", 20},
    // 21
    {"Apostle Prodigy", 21},
    // 22
    {"Koth", 22},
    // 23
    {"Tricorp Security Post", 23}, {"New Arrival 1", 23}, {"New Arrival 2", 23}, {"New Arrival 3", 23},
    {"Comm Chatter", 23}, {"New Arrival", 23}, {"Refugee Transport", 23}, {"Transmission", 23}, {"Steve", 23},
    {"Database", 23}, {"Confederate Announcement", 23}, {"Scanner", 23}, {"Ship Computer", 23}, {"Camelot", 23},
    {"AI Frag/Rec 91241", 23}, {"AI Frag/Rec 94242", 23}, {"AI Frag/Rec 101343", 23}, {"AI Frag/Rec 221143", 23},
    {"AI Frag/Rec 111132", 23}, {"AI Frag/Rec 111139", 23}, {"AI Frag/Rec 111155", 23}, {"AI Frag/Rec 111044", 23},
    {"Puffles", 23}, {"202010", 23}, {"Ivan Straus's Data Crystal", 23},
    // 24
    {"Thelma", 24}, {"Thelma Nassad", 24},
    // 25
    {"Tricorp Security", 25}, {"Jay Lai", 25}, {"Catch Dale", 25},
    // 26
    {"Gene Writer", 26}, {"John Smith", 26}, {"John Jackson", 26}, {"Jane Johnson", 26}, {"Jane Smith", 26},
    // 27
    {"Port Authority", 27}, {"Storehouse Control", 27}, {"Storehouse Security", 27}, {"Tricorp Patrol", 27},
    {"Tricorp Ship", 27}, {"Port Authorities", 27}, {"Habrod Flight", 27}, {"William Prous Jnr", 27},
    {"Hibbert Leire", 27}, {"Borelia", 27}, {"Rogery Grey", 27}, {"Karl Desmond-Rove", 27}, {"Miguel Swarl", 27},
    {"Yoern Tailor", 27}, {"Swayze Ghast", 27}, {"Morganstien Filge", 27}, {"D'vidia Montreal", 27},
    // 28
    {"Robin Good", 28}, {"Robin", 28},
    // 29
    {"Cornelius Whelk", 29}, {"Thomas Deckar", 29}, {"Yurs Acomi", 29}, {"Willy Tate-Russel", 29},
    {"Roger Kirby", 29}, {"Jon Karhssen", 29}, {"Yin Gale", 29}, {"William Ford", 29}, {"Albsome Peters", 29},
    {"Terry Grey", 29}, {"Barry G", 29}, {"Benny Hall", 29}, {"Weydon Tapple", 29}, {"Pablo Moon", 29},
    {"Demon Ray", 29}, {"Morgan Bartlet", 29}, {"Jason Santana", 29}, {"Lo Xi", 29}, {"Mycroft House", 29},
    {"Lars Morphyne", 29}, {"Albert Goethe", 29}, {"Lomarck Crescent", 29}, {"Ren Bennet", 29}, {"Glen Scotte", 29},
    {"Crallie Ieng", 29}, {"Kyndi Lincf", 29}, {"Kyndi", 29}, {"Quan Carver", 29}, {"Will Tebit", 29},
    {"Pradeen", 29}, {"Connor Clay", 29}, {"Sigfried Sen", 29}, {"Hirule Celf", 29}, {"Illium Ero", 29},
    {"Terin Stoke", 29}, {"Blud Ro", 29}, {"Winifred Castle", 29},
    // 30
    {"Ghost", 30},
    // 31
    {"Maryln", 31}, {"Maryln (Sook)", 31},
    // 32
    {"Diane", 32}, {"Diane (Molder)", 32},
    // 33
    {"Senior Clerk", 33}, {"Storehouse Clerk", 33},
    // 34
    {"Tricorp T-X449", 34}, {"Comm Chatter.", 34}, {"Transport ship", 34}, {"Unknown", 34}, {"Credits", 34},
    {"216 Weapon", 34}, {"216 Weapon Backup 1", 34}, {"216 Weapon Backup 2", 34}, {"216 Weapon Backup 3", 34},
    {"The Anthentine", 34}, {"The Lawrence Bow", 34}, {"Variable Dignity", 34}, {"Voice", 34}, {"Molly", 34},
    {"Molly Fitz", 34}, {"", 34}, {"Tri-0X1 \"Interest\"", 34},
    // 35
    {"Confederate", 35}, {"Confederate Ship", 35}, {"Confederate Support Ship 1", 35},
    {"Confederate Support Ship 2", 35}, {"Confederate Support Ship 3", 35},
    // 36
    {"Whemina Wright", 36}, {"Melissa Earhart", 36}, {"Hildanne Worthy", 36}, {"Regine Gallow", 36},
    {"Hott Stuffing", 36}, {"Old Man Pete", 36}, {"Terithina Clane", 36}, {"Katrina Ko", 36}, {"Ria Harry", 36},
    {"Laura Gastian", 36}, {"Stephany Gallow", 36}, {"Sheriff Whemina Wright", 36}, {"Innia", 36},
    {"Tereasa June", 36}, {"Edith Argi", 36}, {"Qinda Inquey", 36}, {"Samantha Cray", 36}, {"Lenny Mason", 36},
    {"Buck Deering", 36}, {"General Morgan Heart", 36}, {"General Stanley Rile", 36}, {"Danni Chrotsky", 36},
    {"Tamsyn Brower", 36}, {"Lilith Fig", 36}, {"Siria Grey", 36}, {"Ziggy Belk", 36}, {"Silibina Cite", 36},
    {"Sidney Mallow", 36}, {"Tillieth Swindon", 36}, {"Miliban Rice", 36}, {"Donald Troy", 36},
    {"Delivan Proust", 36}, {"Esmeralda Wintta", 36}, {"Jane Holiday", 36}, {"Myra McDuff", 36}, {"Jhelm Tuhiji", 36},
    {"Cici Tink", 36}, {"Crallie", 36}, {"Furn", 36}, {"Ju", 36}, {"Jason Jones", 36}, {"Susan Fury", 36},
    {"Hugo Underling", 36}, {"Abigale Iyve", 36}, {"Sidney Carten", 36}, {"Elma Krie", 36}, {"Holly Michal", 36},
    {"Cowlrey", 36}, {"G'sessica Semior", 36}, {"Yossari Heller", 36}, {"Vaughn Morgan", 36},
    // 37
    {"Able BreaKer", 37},
    // 38
    {"Kali", 38}, {"Hevlcok Sur", 38}, {"Qui Par", 38},
    // 39
    {"Peregrine Silk", 39},
    // 40
    {"Seven Gold", 40}, {"Berekstien 01", 40},
    // 41
    {"Sily Halt", 41}, {"Susan Zey-Tailor", 41}, {"Rose Finch", 41}, {"Jennifer Parth-Bodie", 41}, {"Silver Sue", 41},
    {"Nakina Bai", 41}, {"Carol Zinger", 41}, {"D'haq's Supplier", 41}, {"Missy Teapot", 41}, {"Davina Divine", 41},
    {"Shoedna Wrie", 41}, {"Lilly Black", 41}, {"Gillian May", 41}, {"Louisa Generri", 41}, {"Louisa Fink", 41},
    {"Serena Choudrey", 41}, {"Sybaline Chroke", 41}, {"Vanessa Scotte", 41}, {"Hilda Swinty", 41},
    {"Nadia Bell", 41}, {"Audrey Varjak", 41}, {"Sophie Frank", 41}, {"Furn Crouton", 41}, {"Irene McGlockin", 41},
    {"Orwell Jijn", 41}, {"Thysa Callins", 41}, {"Cherr Blosso", 41}, {"Evandine Jones", 41}, {"Millie Tuehsumi", 41},
    {"Urla Ulls", 41}, {"Glen Captin", 41}, {"Briony Tail", 41}, {"Julia Lankari", 41}, {"Hether Qatar", 41},
    {"Tina Rashamon", 41},
    // 44
    {"Bounty Hunter", 44}, {"Carter Bailey", 44},
    // 45
    {"Billis 234", 45},
    // 46
    {"Davis 201", 46}, {"Annabel Droid", 46},
    // 47
    {"Ramy Naen", 47}, {"Frederick-10201", 47},
    // 48
    {"Switch", 48}, {"Jack", 48}, {"Xia", 48},
    // 49
    {"Spring of Stone", 49},
    // 50
    {"Acorn", 50}, {"Kalin", 50},
    // 51
    {"Trap", 51}, {"Sor", 51}, {"Summer of Flame", 51},
    // 53
    {"Omiri Sharr", 53}, {"Fury", 53},
    // 54
    {"Li Mo Fun", 54}, {"Dial", 54}, {"Takshi Imran", 54}, {"Shu Win", 54},
    // 55
    {"Wireframe", 55},
    // 56
    {"Eliza Amiga", 56}, {"Yur Mon", 56}, {"Port", 56}, {"Hidjeo Katar", 56}, {"Nadi Djenn", 56}, {"Lao Lao", 56},
    {"Spirit of Copper", 56},
    // 57
    {"Lenny", 57},
    // the speakers whose names the data writes unusually
    {"", 34}, {" ", 11}, {"Tri-0X1 \"Interest\"", 34},
};

}  // namespace

// Builds the table on the first call and returns the same shared one afterwards. A new speaker
// therefore needs only a row in ENTRIES, with nothing else here to update.
std::shared_ptr<const PortraitNames::Table> PortraitNames::get() {
    if (portraitNames) return portraitNames;
    auto table = std::make_shared<Table>();
    // Makes room for all rows up front, so filling the table need not regrow it. The count
    // includes the few names listed twice, so it is slightly more than the number of distinct
    // names.
    table->reserve(std::size(ENTRIES));
    // Both parts become owned strings here, the number as plain decimal digits: {"Saul", 4} is
    // stored as "Saul" with "4". The names repeated at the end of ENTRIES carry the same number as
    // their earlier rows, so the repeats cannot change a result. Keep such rows in agreement when
    // editing, or the portrait would depend on which one the lookup finds.
    for (const Entry& entry : ENTRIES) table->emplace(std::string(entry.name), std::to_string(entry.number));
    // Published only after the loop has finished. If an allocation throws while filling, the
    // static pointer stays null and the next call starts again, rather than serving a half-filled
    // table.
    portraitNames = table;
    return portraitNames;
}

// Formats a number directly, without consulting the table. It pads to at least four digits and
// never cuts: 7 gives "portrait0007" and 12345 gives "portrait12345". A minus sign counts towards
// the width, so -5 gives "portrait-005".
std::string PortraitNames::imageName(int number) {
    // Ample for any 32-bit value: 8 letters, at most 11 characters for the number with its sign,
    // and the terminating zero make 20.
    char text[32];
    std::snprintf(text, sizeof text, "portrait%04d", number);
    return text;
}

// The whole name must match exactly, including case, spaces and punctuation: "Lenny" has portrait
// 57 but "Lenny Mason" 36, and "Comm Chatter" has 23 but "Comm Chatter." with a full stop 34. A
// near miss is not an error; it falls through to a stock face.
std::string PortraitNames::getPortrait(const std::string& name) {
    const auto table = get();
    const auto found = table->find(name);
    if (found != table->end()) {
        // A copy, because the padding below edits the string and the table is shared and const.
        // Zeros go in at the front until there are four digits, so "3" becomes "0003" and "44"
        // becomes "0044", the same form imageName gives for these numbers.
        std::string digits = found->second;
        while (digits.size() < 4) digits.insert(digits.begin(), '0');
        return "portrait" + digits;
    }
    // Drawn afresh on each call and not remembered, so an unlisted speaker may change face between
    // calls; a caller that wants one face throughout must keep the returned string. Listed names
    // return earlier and use up no random number. The bounds passed are 0 and 4, the first and
    // last index, and follow the array if faces are added. The indexing below does no range check,
    // so the pick has to stay within them.
    const int pick = qor::tools::Random::randInt(0, static_cast<int>(STOCK_PORTRAITS.size()) - 1);
    return std::string(STOCK_PORTRAITS[static_cast<std::size_t>(pick)]);
}

// The body is empty because nothing has to be prepared ahead of use: the table is filled by the
// first get().
CORE_REGISTER(PortraitNames) {}

}  // namespace definitions::character
