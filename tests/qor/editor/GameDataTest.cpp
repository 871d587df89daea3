// The level editor's side of the game-data service: saving a new item (create, give it to
// the user, store), the addresses, and reading the list and fetch replies.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/PlainRandom.h"
#include "platform/Lib.h"
#include "platform/URLLoader.h"
#include "qor/Config.h"
#include "qor/editor/GameEditor.h"
#include "qor/editor/PanelLoad.h"
#include "qor/kernel/KernelWorld.h"
#include "qor/templates/DataSave.h"
#include "qor/templates/LoggedIn.h"
#include "support/GameDataService.h"

using qor::editor::GameEditor;
using qor::editor::PanelLoad;
using qor::templates::DataSave;
using qor::templates::LoggedIn;
using Strings = std::vector<std::string>;

namespace {

// Each pass waits on the loader, then pumps so that replies reach their callbacks on this thread.
// After ten seconds it simply returns and reports nothing, so the caller's own checks have to show
// that the work never finished.
void pumpUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < limit) {
        platform::URLLoader::waitForActivity(20);
        platform::Lib::pump();
    }
}

class DataSaveTest : public ::testing::Test {
protected:
    // The login key is the one the service knows admin by, so a test that calls
    // LoggedIn::initialise() acts as that user. Nobody is logged in here; that choice is left to
    // each test.
    void SetUp() override {
        service.addUser("admin", "k3y0f4dm1n000000");
        qor::Config::levelServiceUrl = service.url();
        qor::Config::editorLoginKey = "k3y0f4dm1n000000";
    }
    // Runs before the fixture's members are destroyed, so the world and the service still exist
    // while the engine is reset.
    void TearDown() override { kernel_test::resetEngine(); }

    // Saves an item and waits for the callback; the keys it got, or "null".
    std::string save(const qor::tools::Net::Fields& fields) {
        // Starts empty, so a save that never calls back gives "", which matches neither "null" nor
        // a key pair. The callback writes here by reference, which is why the wait below comes
        // before the return.
        std::string got;
        auto saving = DataSave::save(
            "level", fields, [&](const DataSave::Keys& keys) { got = keys ? (*keys)[0] + "," + (*keys)[1] : "null"; });
        pumpUntil([&] { return saving->done; });
        return got;
    }

    // Declared before the service, so it is constructed first and destroyed last.
    kernel_test::KernelWorld world;
    support::GameDataService service;
};

}  // namespace

// The create reply supplies pub1 and priv1, and both later addresses are built from them. The
// chown address names no user: the service finds admin from the login key alone.
TEST_F(DataSaveTest, ANewItemIsCreatedGivenToTheUserAndStored) {
    LoggedIn::initialise();
    EXPECT_EQ(save({{"name", "Pack"}, {"data", "eJw="}, {"metadata", ""}}), "pub1,priv1");
    EXPECT_EQ(service.requests(),
              (Strings{"GET /gamedata/create/vellumar/level/", "GET /gamedata/chown/pub1/priv1/k3y0f4dm1n000000/",
                       "POST /gamedata/set/pub1/priv1/"}));
    const auto item = service.item("pub1");
    EXPECT_EQ(item.owner, "admin");
    EXPECT_EQ(item.fields.at("name"), "Pack");
    EXPECT_EQ(item.fields.at("data"), "eJw=");
    // at() throws for a field that is absent, so this shows that an empty value is sent and kept,
    // not dropped.
    EXPECT_EQ(item.fields.at("metadata"), "");
}

// LoggedIn::initialise() is left out, so the chown request is skipped and the store follows the
// create directly.
TEST_F(DataSaveTest, WithNobodyLoggedInTheItemIsStoredWithoutAnOwner) {
    EXPECT_EQ(save({{"name", "Pack"}}), "pub1,priv1");
    EXPECT_EQ(service.requests(), (Strings{"GET /gamedata/create/vellumar/level/", "POST /gamedata/set/pub1/priv1/"}));
    EXPECT_EQ(service.item("pub1").owner, "");
}

// A failed step ends the sequence there and the caller hears of it; a store whose reply
// does not say "ok" has failed too, whatever its status.
TEST_F(DataSaveTest, AFailedStepStopsTheSaveAndCallsBackWithNull) {
    LoggedIn::initialise();
    // The count includes the failing request itself: a failed create stops at 1, a failed chown at
    // 2 and a failed store at 3. The empty name stands for the store that answers 200 with a page
    // instead of "ok", which also takes all three.
    const struct {
        const char* failing;
        std::size_t requests;
    } cases[] = {{"/gamedata/create/", 1}, {"/gamedata/chown/", 2}, {"/gamedata/set/", 3}, {"", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        // A new service for each case starts with no requests, so the count below belongs to this
        // case alone. The login made before the loop carries over, and the user has to be added
        // again.
        support::GameDataService failing;
        failing.addUser("admin", "k3y0f4dm1n000000");
        if (*c.failing) failing.failRequests(c.failing);
        else failing.answerStoresWith({200, "<html>maintenance</html>"});
        qor::Config::levelServiceUrl = failing.url();
        EXPECT_EQ(save({{"name", "Pack"}}), "null");
        EXPECT_EQ(failing.requests().size(), c.requests);
    }
}

TEST(GameDataAddresses, ListAndFetchAddressesDifferOnEveryCallTheOthersNever) {
    qor::Config::levelServiceUrl = "http://service";
    // A fixed seed gives the same draws on every run, so the checks for differing addresses cannot
    // hold on one run and fail on another.
    core::PlainRandom::seed(3);
    const std::string list = GameEditor::listAddress("admin", "key");
    // rfind() from position 0 can match only at the very start, so this tests the prefix and
    // leaves the changing tail open.
    EXPECT_EQ(list.rfind("http://service/gamedata/ownedby/admin/key/", 0), 0u);
    EXPECT_NE(list, GameEditor::listAddress("admin", "key"));
    const std::string fetch = GameEditor::fetchAddress("pub1");
    EXPECT_EQ(fetch.rfind("http://service/gamedata/get/pub1/", 0), 0u);
    EXPECT_NE(fetch, GameEditor::fetchAddress("pub1"));
    EXPECT_EQ(DataSave::createAddress("level"), "http://service/gamedata/create/vellumar/level/");
    EXPECT_EQ(DataSave::chownAddress("p", "q", "k"), "http://service/gamedata/chown/p/q/k/");
    EXPECT_EQ(DataSave::setAddress("p", "q"), "http://service/gamedata/set/p/q/");
    // These tests have no fixture to clean up after them, and the service address would otherwise
    // stay set for the next test.
    qor::Config::reset();
}

// In these cases the value is what follows the first quote, if there is one, less its last
// character whatever that is. So a = b = "c" leaves c" after the quote and gives c, and a trailing
// CR is the character dropped, which leaves the closing quote in place.
TEST(GameDataReplies, AFetchLineGivesItsKeyAndUnquotedValue) {
    const struct {
        std::string line;
        Strings setting;
    } cases[] = {
        {"name = \"Asteroid run\"", {"name", "Asteroid run"}},
        {"  data=  \"eJw-_A==\"  ", {"data", "eJw-_A=="}},
        {"name=Pack", {"name", "Pac"}},             // unquoted: the last character goes
        {"name = \"Pack\"\r", {"name", "Pack\""}},  // CR LF line ends keep the quote
        {"no setting here", {"", ""}},
        {"key=", {"key", ""}},
        {"a = b = \"c\"", {"a", "c"}},  // split at the first "="
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(GameEditor::getSetting(c.line), c.setting);
    }
    // Only spaces are trimmed; the tab and the line feed stay, as does the CR in the case above.
    EXPECT_EQ(GameEditor::trim("  \t a b \n "), "\t a b \n");
}

TEST(GameDataReplies, AListReplyOffersItsLevelLines) {
    const auto names = [](const std::string& reply) {
        Strings out;
        for (const auto& pack : PanelLoad::readList(reply))
            out.push_back(pack.name + "|" + pack.keys.first + "|" + pack.keys.second);
        return out;
    };
    EXPECT_EQ(names("datatype=level,name=One,public=p1,private=q1\ndatatype=level,name=Two,public=p2,private=q2\n"),
              (Strings{"One|p1|q1", "Two|p2|q2"}));
    EXPECT_EQ(names("datatype=level,name=One,public=p1,private=q1\ndatatype=level,name=Lost,public=p2,private=q2"),
              (Strings{"One|p1|q1"}))
        << "a reply that does not end with a line feed loses its last line";
    // A line is offered only when its datatype is level; another type, or none, leaves it out.
    EXPECT_EQ(names("datatype=score,name=S,public=p,private=q\nname=N,public=p,private=q\n"), Strings{});
    EXPECT_EQ(names("datatype=level,name=a=b,public=p,private=q\n"), (Strings{"a|p|q"}));
    // The comma splits the name, and the piece " Blue" has no "=" and sets nothing.
    EXPECT_EQ(names("datatype=level,name=Red, Blue,public=p,private=q\n"), (Strings{"Red|p|q"}));
    // The later of two equal keys wins, and a key without "=" gives an empty value but does not
    // drop the line.
    EXPECT_EQ(names("name=Old,datatype=level,name=New,public,private=q\n"), (Strings{"New||q"}));
    EXPECT_EQ(names(""), Strings{});
}
