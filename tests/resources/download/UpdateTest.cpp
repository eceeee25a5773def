#include "base/File.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/device/Device.h"
#include "framework/threads/TaskMgr.h"
#include "resources/_ResourceMgr.h"
#include "resources/config/PersonalFile.h"
#include "resources/download/BundleFiles.h"
#include "resources/download/DownloadMgr.h"
#include "resources/download/DownloadTransfer.h"
#include "resources/download/LZMA_Coder.h"
#include "resources/sets/ResourceMgr.h"
#include "standin/http/HttpService.h"
#include "tables/TableMgr.h"
#include "tables/values/Value_Table.h"
#include "tests/resources/download/SignedCode.h"
#include "tests/resources/support/ResourceTest.h"
#include "tools/pack/Packer.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <numeric>
#include <random>
#include <thread>

namespace game {
namespace {

using Fault = standin::HttpService::Fault;
using testing::ElementsAre;

/// A packed file whose header states another unpacked size.
Bytes StatingSize(Bytes packed, uint64_t size) {
    // The size takes the eight bytes after the one property byte and the four dictionary bytes,
    // lowest byte first. For 1000, which is 0x3E8, byte 5 becomes 0xE8, byte 6 becomes 0x03 and
    // bytes 7 to 12 become 0. The packed data must hold at least 13 bytes, and its stream is left
    // as it was.
    for (size_t i = 0; i < sizeof size; ++i)
        packed[5 + i] = static_cast<uint8_t>(size >> (8 * i));
    return packed;
}

// All bits set is how an LZMA header says that the size is not known.
constexpr uint64_t UnknownSize = UINT64_MAX;

// Each test gets its own content, packed version, host and personal file. After the constructor,
// index->bundles[0] is pages and index->bundles[1] is parts, on which pages depends.
class Update : public ResourceTest {
protected:
    // Running is also the result of a run that its condition stopped before the update ended or
    // failed, so tests of endless retries expect it.
    enum class Outcome { Running, Ended, Failed };

    // The built-in page and the authored one share the path Pages/Hello but differ in node name,
    // so the name alone tells which of them was loaded. Authoring comes before Pack, which turns
    // the content into the served version.
    Update() {
        personal->CreateNewPersonalDataFile();
        host.ServeFolder("alpha/Android/", served);
        Assets::Get().AddFile("Pages/Hello.xml", R"(<Node name="built in"/>)");
        Author("Parts/Part.xml", R"(<Node name="part"/>)");
        Author("Pages/Hello.xml", R"(<Node name="first"><Use template="Parts/Part"/></Node>)");
        index = tool::Pack({content, served, "1.0.0.1"});
    }

    // The hooks are static and capture the fixture or locals of a test, so they must not stay set
    // once those are gone.
    ~Update() override {
        BundleFiles::SetFreeSpaceQuery({});
        BundleFiles::SetWriteGate({});
    }

    /// A disk of `capacity` bytes that holds the bundle root alone, and that may be slow to say how full it is.
    void UseDisk(int64_t capacity, std::chrono::milliseconds answerTime = {}) {
        // Set before the query is installed, so that the first answer already uses the new
        // capacity. A second call replaces both.
        diskCapacity = capacity;
        BundleFiles::SetFreeSpaceQuery([this, answerTime](const std::string& folder) {
            EXPECT_TRUE(folder.starts_with(root)) << folder;
            ++diskQueries;
            // Measured before the pause, so a slow answer is already old when it arrives. Writers
            // that ask side by side can all be told of the same free bytes.
            const int64_t free = diskCapacity - Used();
            std::this_thread::sleep_for(answerTime);
            return free;
        });
    }

    /// By the files under the bundle root, those being written included.
    int64_t Used() const {
        // Walks the real files, so the pretended disk fills up as bundles are written. A root that
        // does not exist yet counts as 0.
        int64_t used = 0;
        std::error_code error; // for a file that goes while it is counted
        if (Directory::Exists(root))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error))
                if (entry.is_regular_file(error))
                    used += static_cast<int64_t>(entry.file_size(error));
        return used;
    }

    // Changes the content folder only; the host serves the new text once Pack has run again.
    void Author(const std::string& file, std::string_view text) const { File::WriteText(content + "/" + file, text); }

    // Gives the live record, so a test can alter what the index states. The name must exist, since
    // the result of the search is dereferenced unchecked.
    AssetBundleData& Record(const std::string& name) const {
        return *index->bundles.Find([&](const Ref<AssetBundleData>& record) { return record->name == name; });
    }

    /// The size of the file that a record's delivery makes.
    int64_t Unpacked(const std::string& name) const {
        // Reads the served file as it is now. A packed one gives the size in its header, a plain
        // one its own length, so the answer changes when a test delivers another body.
        const AssetBundleData& record = Record(name);
        const Bytes body =
            File::ReadBytes(Format("{0}/{1}/{2}{3}", served, record.ver, record.name, record.Extension()));
        return record.needCompress ? static_cast<int64_t>(LZMA_Coder::StatedSize(body)) : std::ssize(body);
    }

    /// Retries fast, so that a test sees a file refused more than once.
    void RetryFast() {
        // The tables must be loaded first, since the pause is a field of one of them.
        LoadTables();
        TableMgr::singleton()->values->downloadRetryPause = 20;
    }

    /// Drives an update as the download screen does, until it is over or `until` holds.
    Outcome Run(const std::string& version, const std::function<bool()>& until = [] { return false; }) {
        // The handlers refer to this local while the manager lives on in a field, so the manager
        // is stopped and the driver destroyed before the function returns. The manager is kept so
        // that tests can read its totals and flags afterwards.
        Outcome outcome = Outcome::Running;
        const auto driver = Node::Create()->Add<Component>();
        update = New<DownloadMgr>();
        update->OnEnd.Add(driver, [&] { outcome = Outcome::Ended; });
        update->OnDownloadError.Add(driver, [&] { outcome = Outcome::Failed; });
        update->OnStorageShort.Add(driver, [&](int64_t lacking) { shortages.Add(lacking); });
        // The bundles start only when the version's index has been dealt with: one routine
        // downloads them and the other waits for them, both on the driver.
        update->OnDownloadConfigEnd.Add(driver, [&](auto name, auto files, auto needed) {
            driver->StartRoutine(update->StartDownloadBundles(name, files, needed));
            driver->StartRoutine(update->WaitDownload(name, files, {}, {}));
        });
        update->DownloadConfig(host.url(), "alpha", version);
        // The update is advanced before the condition is looked at, so until sees the state after
        // this frame. It runs once a frame while the outcome is open, which lets tests use it to
        // sample peaks or to change the disk on the way.
        StepUntil([&] { return update->Update(), outcome != Outcome::Running || until(); });
        // Also reached with downloads still under way, which is how a test breaks an update off.
        update->Stop();
        driver->node()->DestroyNow();
        return outcome;
    }

    /// The name of the page as the next start would load it.
    std::string Page() {
        // What is already loaded has to go first, or the page would come from memory and not from
        // the files now installed.
        ResourceMgr::singleton()->FatchAllResource()->ClearInstanceAndResource();
        EXPECT_TRUE(personal->LoadBundleFileList());
        return ResourceMgr::singleton()->AddGameInstance("Pages/Hello")->name();
    }

    // Fields are initialised in the order they are declared, and the three paths below are built
    // from this one.
    const std::string data = Device::Current().dataFolder();
    const std::string content = data + "/content";
    const std::string served = data + "/served";
    const std::string root = data + "/alpha/Android/";
    standin::HttpService host;
    // The comma sets the big version name before the personal file is made. It is the same alpha
    // that the root path and the served address contain.
    Ref<PersonalFile> personal = (_ResourceMgr::singleton()->SetBigVersionName("alpha"), New<PersonalFile>());
    Ref<AssetBundleDatas> index;
    Ref<DownloadMgr> update;
    // Atomic, because the free space query runs on the workers while the test's frames read and
    // change these two.
    std::atomic<int64_t> diskCapacity = 0;
    std::atomic<int> diskQueries = 0;
    /// What the update raised of the room it lacked.
    List<int64_t> shortages;
};

/// The error lines that contain `text`, taken from the log.
int CountErrors(LogWatch& log, std::string_view text) {
    // Lines without the text are taken as well, so one call uses up the errors logged so far and
    // the next counts only later ones.
    const std::vector<std::string> errors = log.TakeErrors();
    return static_cast<int>(
        std::ranges::count_if(errors, [&](const std::string& line) { return Contains(line, text); }));
}

TEST_F(Update, ADownloadedTemplateReplacesTheBuiltInOne) {
    EXPECT_EQ(Page(), "built in");
    EXPECT_THAT(index->bundles[0]->depends, ElementsAre(index->bundles[1]->id));
    EXPECT_EQ(Run("1.0.0.1"), Outcome::Ended);
    EXPECT_EQ(Page(), "first");

    // The version is installed by now, so a second run must find nothing to fetch.
    EXPECT_EQ(Run("1.0.0.1"), Outcome::Ended);
    EXPECT_EQ(update->TotolDownloadFileCount, 0);
}

// The index and the pages bundle each meet four faults before a good answer, while parts first
// arrives as a well-formed file with the wrong content.
TEST_F(Update, SpoiltBodiesAreFetchedAgainAndCountedOnce) {
    LoadTables();
    TableMgr::singleton()->values->downloadTimeOut = 300;
    for (const char* file : {"AllFileList", "pages"})
        for (const Fault fault : {Fault::Refuse, Fault::Cut, Fault::Stall, Fault::Garbage})
            host.Inject(file, fault);
    // The exchange gives true just once, so the first answer unpacks without trouble and only its
    // checksum is wrong. The shared pointer lets copies of the handler use one flag. On each
    // request the target must be absent, which shows that the wrong file was not left in place.
    host.Serve("alpha/Android/1.0.0.1/parts.zip", [&, wrong = std::make_shared<std::atomic<bool>>(true)](auto) {
        EXPECT_FALSE(File::Exists(root + "1.0.0.1/parts.abdat"));
        const Bytes body = wrong->exchange(false) ? tool::CompressLzma(AsBytes("another file"))
                                                  : File::ReadBytes(served + "/1.0.0.1/parts.zip");
        return std::string(AsText(body));
    });

    EXPECT_EQ(Run("1.0.0.1"), Outcome::Ended);
    // Four spoilt answers and the good one.
    EXPECT_GE(host.Requests("pages").Count(), 5);
    EXPECT_TRUE(log.Saw("download crc error!"));
    log.ExpectError("download process error!");
    // Bytes of failed attempts must not stay in the progress, or it would end above the total.
    EXPECT_EQ(update->downloadSize, update->TotolDownloadSize);
    EXPECT_THAT(Directory::Files(root + "1.0.0.1"), ElementsAre("AllFileList.xml", "pages.abdat", "parts.abdat"));
    EXPECT_EQ(Page(), "first");
}

// Breaks an update off first while its index stalls and then while a bundle does, and expects the
// page of the old version to load both times.
TEST_F(Update, OneThatIsStoppedLeavesTheOldVersionAndFinishesNextTime) {
    Run("1.0.0.1");
    Author("Pages/Hello.xml", R"(<Node name="second"><Use template="Parts/Part"/></Node>)");
    Author("Texts/New.txt", "new");
    tool::Pack({content, served, "1.0.0.2", "1.0.0.1"});

    for (const std::string file : {"2/AllFileList", "2/texts"}) {
        host.Inject(file, Fault::Stall);
        // The run stops once the host has seen the stalled request, so the download is known to be
        // under way and not merely queued.
        EXPECT_EQ(Run("1.0.0.2", [&] { return !host.Requests(file).IsEmpty(); }), Outcome::Running);
        EXPECT_EQ(Page(), "first");
    }
    EXPECT_EQ(Run("1.0.0.2"), Outcome::Ended);
    EXPECT_EQ(Page(), "second");
    // The parts bundle did not change between the versions, so the one fetch of the first run
    // serves all four runs.
    EXPECT_EQ(host.Requests("parts").Count(), 1);
}

TEST_F(Update, ASingleBundleArrivesOnAnotherPoolThoughItsManagerIsGone) {
    // No index is fetched in this test, so the address that the manager would build on is set by
    // hand.
    personal->personalData.serverDownloadUrl = host.url() + "alpha/Android/";
    std::atomic<bool> finished = false;
    const auto pool = New<TaskMgr>(1, 1);
    // The test holds the manager only as a temporary, which ends with this statement, before the
    // pool starts. The queued job therefore has to bring along whatever it needs.
    New<DownloadMgr>()->SPStartDownloadBundles(*pool, index->bundles[1], [&] { finished = true; });
    pool->Start();
    StepUntil([&] { return finished.load(); });
    pool->Stop(false);
    EXPECT_THAT(Directory::Files(root + "1.0.0.1"), ElementsAre("parts.abdat"));
}

// Two bundles of 2,000,000,000 bytes make 4,000,000,000, above the 2,147,483,647 that a 32-bit int
// holds; wrapped, the sum would be -294,967,296.
TEST_F(Update, ByteTotalsAboveTwoGigabytesStayPositive) {
    for (const Ref<AssetBundleData>& bundle : index->bundles)
        bundle->size = 2'000'000'000;
    tool::DeliverIndex(*index, served);
    const auto driver = Node::Create()->Add<Component>();
    int64_t total = -1;
    update = New<DownloadMgr>();
    // Run is not used, because it would go on to fetch the bundles. Here only the index is fetched
    // and the total read; -1 marks that it has not come yet.
    update->OnDownloadConfigEnd.Add(driver, [&](auto, auto, auto) { total = update->TotolDownloadSize; });
    update->DownloadConfig(host.url(), "alpha", "1.0.0.1");
    StepUntil([&] { return update->Update(), total != -1; });
    update->Stop();
    driver->node()->DestroyNow();
    EXPECT_EQ(total, 2 * int64_t{2'000'000'000});
}

TEST_F(Update, APackedBodyThatDoesNotUnpackIsFetchedAgainAndNeverDelivered) {
    LoadTables();
    const Bytes packed = tool::CompressLzma(AsBytes("the whole file"));
    // Copied, since a request may still be answered after the body of the test has ended.
    host.Serve("loose/file.zip", [packed, served = std::make_shared<std::atomic<int>>(0)](auto) {
        // The first answer lacks its last four bytes and later ones are whole, so the second
        // request succeeds.
        const Bytes body = ++*served == 1 ? Bytes(packed.begin(), packed.end() - 4) : packed;
        return std::string(AsText(body));
    });
    std::string delivered;
    std::atomic<int> calls = 0;
    DownloadTransfer transfer;
    // Both callbacks raise the same counter. One call together with the whole text therefore means
    // a single delivery, with no part of the cut body handed over and the other callback silent.
    transfer.DownloadToStream(
        host.url() + "loose/file.zip",
        [&](ByteView body) {
            delivered += AsText(body);
            ++calls;
        },
        [&] { ++calls; }, {});
    transfer.Start();
    StepUntil([&] { return transfer.Update(), calls > 0; });
    EXPECT_EQ(delivered, "the whole file");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(host.Requests("loose/file").Count(), 2);
    log.ExpectError("download process error!");
}

TEST_F(Update, ABundleIsRefusedAtTheFirstByteThatPassesTheSizeItsIndexStates) {
    RetryFast();
    const std::string packed(AsText(File::ReadBytes(served + "/1.0.0.1/pages.zip")));
    // The limit is the packed size that the index states, not the size after unpacking.
    const std::string refusal = Format("the body passes the {0} bytes allowed for it", Record("pages").size);
    for (const bool endless : {true, false}) {
        SCOPED_TRACE(endless ? "followed by zeros without end" : "followed by a copy, which it would unpack to");
        if (endless)
            host.Inject("pages", Fault::Endless, 1000);
        else
            host.Serve("alpha/Android/1.0.0.1/pages.zip", [twice = packed + packed](auto) { return twice; });
        // The host's count runs on through both rounds, so each round measures from here. Seeing
        // three more requests proves that at least two attempts were given up.
        const int asked = host.Requests("pages").Count();
        int64_t peak = 0;
        EXPECT_EQ(Run("1.0.0.1",
                      [&] {
                          peak = std::max(peak, update->downloadSize.load());
                          return host.Requests("pages").Count() >= asked + 3;
                      }),
                  Outcome::Running);
        EXPECT_TRUE(log.Saw(refusal));
        // The peak is sampled every frame, so this also covers the moments in which a body is
        // about to be refused.
        EXPECT_LE(peak, update->TotolDownloadSize);
        EXPECT_FALSE(File::Exists(root + "1.0.0.1/pages.abdat"));
    }
}

TEST_F(Update, APackedBundleWithinItsSizeThatStatesNoUnpackedSizeOrTooLargeAOneIsRefusedByName) {
    RetryFast();
    AssetBundleData& pages = Record("pages");
    // Four mebibytes of zeros pack to a few hundred bytes; the checksum is theirs, so only the bound refuses them.
    tool::Deliver(pages, Bytes(4 << 20), served);
    tool::DeliverIndex(*index, served);
    const std::string file = served + "/1.0.0.1/pages.zip";
    const Bytes packed = File::ReadBytes(file);
    const struct {
        uint64_t stated;
        std::string refusal;
    } cases[] = {
        {BundleFiles::MaxBundleSize + 1, Format("the LZMA data states {0} unpacked bytes, more than the {1} allowed",
                                                BundleFiles::MaxBundleSize + 1, BundleFiles::MaxBundleSize)},
        {UnknownSize, "the LZMA data does not state its unpacked size"},
    };
    for (const auto& [stated, refusal] : cases) {
        // Only the stated size differs between the cases; the packed stream behind the header
        // stays the same.
        File::WriteBytes(file, StatingSize(packed, stated));
        const int asked = host.Requests("pages").Count();
        // A second request shows that the first answer was refused and not just slow.
        EXPECT_EQ(Run("1.0.0.1", [&] { return host.Requests("pages").Count() >= asked + 2; }), Outcome::Running);
        log.ExpectError(refusal);
        EXPECT_FALSE(File::Exists(root + "1.0.0.1/pages.abdat"));
    }
}

TEST_F(Update, ABundleThatWouldEatIntoTheReserveIsRefusedBeforeAByteIsWrittenAndARealOneStillInstalls) {
    RetryFast();
    AssetBundleData& pages = Record("pages");
    // The pair holds copies, which must be taken before Deliver changes the record. Likewise the
    // real body is read before the served file is replaced.
    const auto [realCrc, realSize] = std::pair(pages.crc, pages.size);
    const std::string file = served + "/1.0.0.1/pages.zip";
    const Bytes realBody = File::ReadBytes(file);
    // With 4 MiB of room above the reserve, a bomb of 8 MiB lacks 4 MiB, or 4,194,304 bytes. If
    // parts is already installed, the shortfall is larger by the bytes in use.
    constexpr int64_t room = 4 << 20;
    constexpr int64_t bomb = 8 << 20;
    UseDisk(BundleFiles::DiskReserve + room);
    const struct {
        const char* name;
        bool packed;
        bool crcLeft;
    } cases[] = {
        // Zeros pack to about a kilobyte, which the index states as the bundle's size.
        {"packed, with the checksum left as it was", true, true},
        {"packed, with the bomb's own checksum", true, false},
        {"stored plain", false, false},
    };
    for (const auto& [name, packed, crcLeft] : cases) {
        SCOPED_TRACE(name);
        pages.needCompress = packed;
        tool::Deliver(pages, Bytes(bomb), served);
        // Deliver gives the record the checksum of the new body, so the old one is put back after
        // it and before the index goes out.
        if (crcLeft)
            pages.crc = realCrc;
        tool::DeliverIndex(*index, served);
        const int asked = host.Requests("pages").Count();
        const int looked = diskQueries;
        const int shown = shortages.Count();
        int64_t peak = 0;
        // After the refusal, the room is looked at again each pause, and nothing is fetched while it stays short. The
        // pauses pass at once on the test's clock, so the worker may look six times before the next frame shows the
        // room short.
        EXPECT_EQ(Run("1.0.0.1",
                      [&] {
                          // The file being written counts too, so a bomb that was written in part
                          // and then removed would still show here if a frame saw it.
                          peak = std::max(peak, Used());
                          return diskQueries >= looked + 6 && shortages.Count() > shown;
                      }),
                  Outcome::Running);
        EXPECT_TRUE(log.Saw(Format("are free, of which {0} are kept in reserve", BundleFiles::DiskReserve)));
        EXPECT_EQ(CountErrors(log, Format("the file needs {0} bytes on disk and ", bomb)), 1);
        // One fetch in this round: the refused body is not asked for again while the room stays
        // short.
        EXPECT_EQ(host.Requests("pages").Count(), asked + 1);
        // The other bundle may be fetched beside it, when a second worker comes in time, and land after the last
        // look at the room.
        EXPECT_THAT(shortages.Last(), testing::AnyOf(bomb - room, bomb - (room - Used())));
        EXPECT_LE(peak, room);
        EXPECT_FALSE(File::Exists(root + "1.0.0.1/pages.abdat"));
    }
    // Undoes the bomb in the record, the served file and the index, so the last run installs the
    // real bundle on the same small disk.
    std::tie(pages.needCompress, pages.crc, pages.size) = std::tuple(true, realCrc, realSize);
    File::WriteBytes(file, realBody);
    tool::DeliverIndex(*index, served);
    EXPECT_EQ(Run("1.0.0.1"), Outcome::Ended);
    EXPECT_EQ(Page(), "first");
}

TEST_F(Update, BundlesInstallWhereTheyFitTheFreeSpaceLessTheReserveToTheByte) {
    RetryFast();
    const int64_t unpacked = Unpacked("pages") + Unpacked("parts");
    // One byte less than both bundles need, so whichever claims its room second is refused and the
    // used space stays below their sum.
    UseDisk(BundleFiles::DiskReserve + unpacked - 1);
    EXPECT_EQ(Run("1.0.0.1", [&] { return log.Saw("are kept in reserve"); }), Outcome::Running);
    log.ExpectError("the file needs");
    EXPECT_LT(Used(), unpacked);

    // The extra byte is enough, which fixes the limit exactly: a bundle may use all the free space
    // down to the reserve.
    UseDisk(BundleFiles::DiskReserve + unpacked);
    EXPECT_EQ(Run("1.0.0.1"), Outcome::Ended);
    EXPECT_EQ(Page(), "first");
}

TEST_F(Update, ABundleRefusedForRoomIsFetchedAgainOnlyOnceItFitsAndTheShortfallIsRaisedUntilThen) {
    RetryFast();
    // The second bundle to claim its room lacks one byte of it.
    UseDisk(BundleFiles::DiskReserve + Unpacked("pages") + Unpacked("parts") - 1);
    int fetchedWhileShort = -1;
    EXPECT_EQ(Run("1.0.0.1",
                  [&] {
                      // Two claims, and then the refused one looks at the room each pause; the disk grows once a
                      // frame has shown the shortfall, which those looks can outrun.
                      if (fetchedWhileShort < 0 && diskQueries >= 2 + 5 && !shortages.IsEmpty()) {
                          // Set once, and the test on its starting value of -1 keeps the disk from
                          // growing again in later frames.
                          fetchedWhileShort = host.Requests("1.0.0.1/p").Count();
                          ++diskCapacity;
                      }
                      return false;
                  }),
              Outcome::Ended);
    // Both bundle names start with p, so this text matches pages and parts but not the index. Each
    // was fetched once while the room was short, and the third request below is the refused one's
    // second try.
    EXPECT_EQ(fetchedWhileShort, 2);
    EXPECT_EQ(host.Requests("1.0.0.1/p").Count(), 3);
    // The shortfall of one byte is raised once and not at every look, and the 0 after it tells
    // listeners that the room suffices again.
    EXPECT_THAT(shortages, ElementsAre(1, 0));
    EXPECT_EQ(CountErrors(log, "the file needs"), 1);
    EXPECT_EQ(Page(), "first");
}

TEST_F(Update, TheRoomShortIsWhatTheRefusedBundlesNeedInAllLessTheRoomThereIs) {
    Author("Extras/Extra.xml",
           R"(<Node name="extra"><Label text="a third bundle, so that two are fetched at once"/></Node>)");
    // The constructor packed before this third bundle was authored, so the version is packed anew
    // and the index replaced.
    index = tool::Pack({content, served, "1.0.0.1"});
    RetryFast();
    // A pool of two workers at most: one of three would grow to a third whenever it looked before its workers had
    // taken their bundles, and the third bundle's refusal would then join the shortfall after the disk had grown.
    framework.clock.SetProcessorCount(1);
    const List<int64_t> sizes{Unpacked("pages"), Unpacked("parts"), Unpacked("extras")};
    // Above the largest size the shortfall must be the sum of more than one bundle. With sizes of
    // 100, 80 and 60 and no room, one refusal raises at most 100, while 100 and 80 together raise
    // 180. The disk then grows by half the smallest, 30, and 150 must follow.
    const int64_t largest = std::ranges::max(sizes);
    const int64_t more = std::ranges::min(sizes) / 2;
    // Exactly the reserve, so there is no room at all and the shortfall equals the sum of the
    // refused sizes.
    UseDisk(BundleFiles::DiskReserve);
    enum { Short, Grown, Enough } disk = Short;
    int64_t before = 0;
    EXPECT_EQ(Run("1.0.0.1",
                  [&] {
                      // Two bundles are refused at once, and the third waits behind them.
                      if (disk == Short && !shortages.IsEmpty() && shortages.Last() > largest) {
                          disk = Grown;
                          before = shortages.Last();
                          diskCapacity += more;
                      } else if (disk == Grown && shortages.Last() == before - more) {
                          disk = Enough;
                          // Adds the size of all three, so the waiting bundle fits as well and the
                          // update can end.
                          diskCapacity += std::accumulate(sizes.begin(), sizes.end(), int64_t{0});
                      }
                      return false;
                  }),
              Outcome::Ended);
    EXPECT_EQ(disk, Enough) << testing::PrintToString(shortages);
    EXPECT_EQ(shortages.Last(), 0);
    EXPECT_EQ(Page(), "first");
    log.ExpectError("the file needs");
}

// The first attempt at a bundle is written while it unpacks. Once one has failed, later bodies
// have to prove themselves before they touch the disk, and the gate shows which attempts wrote.
TEST_F(Update, AfterABodyFailsItsChecksumOrItsUnpackingTheNextAreCheckedBeforeAByteIsWritten) {
    RetryFast();
    const Bytes real = File::ReadBytes(served + "/1.0.0.1/parts.zip");
    const struct {
        const char* name;
        Bytes wrong;
    } cases[] = {
        {"another file", tool::CompressLzma(AsBytes("another file"))},
        {"cut short", Bytes(real.begin(), real.end() - 4)},
    };
    // The gate is told sizes and no names, so the attempts are recognised by size: 12 for the text
    // "another file", and the size of parts for the cut and the real body. The check below makes
    // sure that pages cannot be mistaken for them.
    const Set<int64_t> sizes{12, Unpacked("parts")};
    ASSERT_FALSE(sizes.Contains(Unpacked("pages")));
    for (const auto& [name, wrong] : cases) {
        SCOPED_TRACE(name);
        // Removes what the case before installed, so that parts is fetched again.
        Directory::Remove(data + "/alpha");
        const auto served = std::make_shared<std::atomic<int>>(0);
        // Answers 1 to 3 are wrong and the fourth is real. The counter also numbers the attempt
        // that the gate sees writing.
        host.Serve("alpha/Android/1.0.0.1/parts.zip",
                   [wrong, real, served](auto) { return std::string(AsText(++*served <= 3 ? wrong : real)); });
        // The bodies of the attempts at this bundle that wrote to the disk.
        std::mutex lock;
        Set<int> writing;
        BundleFiles::SetWriteGate([&, served](int64_t size, int64_t) {
            if (sizes.Contains(size)) {
                const std::lock_guard hold(lock);
                writing.Add(*served);
            }
        });
        EXPECT_EQ(Run("1.0.0.1"), Outcome::Ended);
        // The gate refers to the lock and the set of this round, so it is removed before they go.
        BundleFiles::SetWriteGate({});
        EXPECT_EQ(*served, 4);
        EXPECT_THAT(writing.ToList(), ElementsAre(1, 4)) << "only the first attempt and the good one write";
        log.TakeErrors();
        EXPECT_EQ(Page(), "first");
    }
}

TEST_F(Update, AnAttemptSlowerThanItsFloorFailsAsATimeOutAndOneAtFiveKilobytesASecondFinishes) {
    RetryFast();
    TableMgr::singleton()->values->downloadTimeOut = 1000;
    // Noise, which does not pack: at 5 KB/s it takes more than a window.
    AssetBundleData& pages = Record("pages");
    pages.needCompress = false;
    Bytes noise(6000);
    // The seed is fixed, so the bytes are the same in every run.
    std::ranges::generate(noise, std::mt19937(7));
    tool::Deliver(pages, noise, served);
    tool::DeliverIndex(*index, served);
    const int64_t indexSize = std::ssize(File::ReadBytes(served + "/1.0.0.1/AllFileList.zip"));
    // A byte every seventh of a second: well inside the silence that each byte resets.
    host.Trickle("AllFileList", 7);
    host.Trickle("pages", 7);
    host.Trickle("pages", 5000);

    EXPECT_EQ(Run("1.0.0.1"), Outcome::Ended);
    EXPECT_EQ(host.Requests("AllFileList").Count(), 2);
    EXPECT_EQ(host.Requests("pages").Count(), 2);
    // An index shorter than 1024 bytes could never reach that floor, so its own size is what it
    // needs; for pages, with 6000 bytes, the floor is 1024.
    for (const int64_t needed : {std::min<int64_t>(indexSize, 1024), int64_t{1024}})
        EXPECT_TRUE(log.Saw(Format(" bytes in 1 s, fewer than the {0} needed", needed))) << needed;
    EXPECT_TRUE(log.Saw("/pages.abdat],time:")) << "in the line of a failed attempt";
    EXPECT_TRUE(log.Saw("msg:the server sent "));
    EXPECT_EQ(update->downloadSize, update->TotolDownloadSize);
    EXPECT_EQ(File::ReadBytes(root + "1.0.0.1/pages.abdat"), noise);
}

TEST_F(Update, ABodyTakesItsRoomOnceWithinItsBoundAndAnUnpackedIndexTheSizeItStates) {
    constexpr size_t bound = 100'000;
    const Bytes piece(4096, 'a');
    for (const bool stated : {true, false}) {
        SCOPED_TRACE(stated ? "a bundle, whose record states its size" : "a stream");
        const DownloadTransfer::Job job{.maxBody = bound, .sizeStated = stated};
        Bytes body;
        const uint8_t* first = nullptr;
        while (body.size() < bound) {
            // The last piece is cut to fit: 24 pieces of 4096 make 98,304 bytes, and 1,696 more
            // reach the bound exactly. One byte beyond it must then throw.
            DownloadTransfer::Keep(body, ByteView(piece).first(std::min(piece.size(), bound - body.size())), job);
            first = first ? first : body.data();
            ASSERT_LE(body.capacity(), bound);
        }
        // With the size stated, the room is taken at the first piece and the bytes never move. A
        // stream's buffer may move as it grows, but its capacity stays within the bound too.
        if (stated)
            EXPECT_EQ(body.data(), first) << "taken again";
        EXPECT_THAT([&] { DownloadTransfer::Keep(body, ByteView(piece).first(1), job); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("the body passes the 100000 bytes allowed")));
    }
    const Bytes plain(300'000, 'x');
    // A capacity equal to the size shows that the output was not grown by doubling, which could
    // leave it far larger than the 300,000 bytes needed.
    EXPECT_EQ(LZMA_Coder().DecompressFileLZMA(tool::CompressLzma(plain)).capacity(), plain.size());
}

TEST_F(Update, ABundleIsNeverLargerThanTheBoundWhateverItsIndexStates) {
    RetryFast();
    // The index states 2,147,483,647 bytes, and the refusal must still name the fixed bound.
    Record("pages").size = std::numeric_limits<int>::max();
    tool::DeliverIndex(*index, served);
    host.Inject("pages", Fault::Endless, 1000);
    EXPECT_EQ(Run("1.0.0.1", [&] { return host.Requests("pages").Count() >= 2; }), Outcome::Running);
    EXPECT_TRUE(log.Saw(Format("the body passes the {0} bytes allowed for it", BundleFiles::MaxBundleSize)));
}

TEST_F(Update, BundlesWrittenAtOnceNeverTogetherPassTheFreeSpace) {
    RetryFast();
    // Each fits on its own; two fit together. The disk is slow to answer, so that the bundles reach it side by side.
    constexpr int64_t each = 4 << 20;
    constexpr int64_t room = 10 << 20;
    const AssetBundleData& pages = Record("pages");
    for (int i = 0; i < 5; ++i) {
        const auto bomb = New<AssetBundleData>();
        std::tie(bomb->id, bomb->ver, bomb->name, bomb->extension) =
            std::tuple(100 + i, pages.ver, Format("bomb{0}", i), pages.extension);
        bomb->download = bomb->needCompress = true;
        // Every bomb is filled with its own number, so their contents and checksums differ. The
        // ids from 100 on keep them apart from one another.
        tool::Deliver(*bomb, Bytes(each, static_cast<uint8_t>(i)), served);
        index->bundles.Add(bomb);
    }
    tool::DeliverIndex(*index, served);
    UseDisk(BundleFiles::DiskReserve + room, std::chrono::milliseconds(50));
    const auto installed = [&] {
        return std::ranges::count_if(Directory::Files(root + "1.0.0.1"), [](const std::string& name) {
            return name.ends_with(".abdat") && name.starts_with("bomb");
        });
    };
    // Waiting for 20 queries gives the refused bundles time for repeated looks at the room, so
    // that a needless second fetch would show below.
    EXPECT_EQ(Run("1.0.0.1", [&] { return installed() == 2 && diskQueries >= 20; }), Outcome::Running);
    log.ExpectError("the file needs 4194304 bytes on disk");
    EXPECT_LE(Used(), room);
    EXPECT_EQ(installed(), 2);
    Set<std::string> distinct;
    // Add gives false for an address already in the set, so any bundle requested twice fails here.
    for (const std::string& target : host.Requests("bomb"))
        EXPECT_TRUE(distinct.Add(target)) << target << " was fetched again while it could not fit";
}

// With 2 of the held 4 MiB written, the disk reports 8 MiB free above the reserve, of which 2 are
// still to be written, leaving 6. Counting the held bundle in full would leave 4 and refuse the
// one that fits; ignoring its remainder would leave 8 and admit the one that is a byte too large.
TEST_F(Update, ABundleBeingWrittenCountsOnceAgainstTheOthersWhereverItsWriterIs) {
    // One bundle's writer is held half way, its bytes so far already off the free space: the rest of the room is the
    // others' to the byte, and nothing of the reserve.
    constexpr int64_t each = 4 << 20;
    constexpr int64_t room = 10 << 20;
    UseDisk(BundleFiles::DiskReserve + room);
    const auto bundle = [&](const std::string& name, int64_t size) {
        const auto record = New<AssetBundleData>();
        std::tie(record->ver, record->name, record->extension, record->needCompress) =
            std::tuple(Record("pages").ver, name, Record("pages").extension, true);
        tool::Deliver(*record, Bytes(size, 7), served);
        return std::pair(record,
                         File::ReadBytes(Format("{0}/{1}/{2}{3}", served, record->ver, name, record->Extension())));
    };
    const auto [held, heldBody] = bundle("held", each);
    std::mutex lock;
    std::condition_variable changed;
    bool holding = false, released = false;
    BundleFiles::SetWriteGate([&](int64_t size, int64_t written) {
        // Only the held bundle has this size, so the other writers pass the gate. After the
        // release the wait ends at once when the held writer comes by again.
        if (size != each || written < each / 2)
            return;
        std::unique_lock hold(lock);
        holding = true;
        changed.notify_all();
        changed.wait(hold, [&] { return released; });
    });
    const auto release = [&] {
        const std::lock_guard hold(lock);
        released = true;
        changed.notify_all();
    };
    uint32_t heldCrc = 0;
    std::thread writer([&] {
        IWorker worker;
        heldCrc = BundleFiles::Install(worker, *held, heldBody, root);
    });
    bool reached = false;
    {
        std::unique_lock hold(lock);
        reached = changed.wait_for(hold, std::chrono::seconds(30), [&] { return holding; });
    }
    // The writer must be released and joined before the test returns, since destroying a thread
    // that is still joinable ends the process.
    if (!reached) {
        release();
        writer.join();
        FAIL() << "the writer never reached half way";
    }
    IWorker worker;
    const auto [over, overBody] = bundle("over", room - each + 1);
    // From here to the join the checks are of the kind that lets the test go on, so that a failure
    // cannot skip the release.
    EXPECT_THAT([&] { BundleFiles::Install(worker, *over, overBody, root); },
                testing::ThrowsMessage<Error>(testing::HasSubstr(Format("needs {0} bytes on disk", room - each + 1))));
    EXPECT_FALSE(std::ranges::any_of(Directory::Files(root + held->ver),
                                     [](const std::string& name) { return name.starts_with("over"); }));
    const auto [fits, fitsBody] = bundle("fits", room - each);
    uint32_t fitsCrc = 0;
    EXPECT_NO_THROW(fitsCrc = BundleFiles::Install(worker, *fits, fitsBody, root));
    EXPECT_EQ(fitsCrc, fits->crc);
    release();
    writer.join();
    BundleFiles::SetWriteGate({});
    EXPECT_EQ(heldCrc, held->crc);
    // The 4 MiB and the 6 MiB fill the room to the last byte, and the refused bundle left nothing
    // behind.
    EXPECT_EQ(Used(), room);
}

TEST_F(Update, AVersionIndexIsBoundedAsItArrivesAndAsItUnpacks) {
    RetryFast();
    const auto limit = static_cast<uint64_t>(DownloadTransfer::MaxStreamSize);
    const std::string file = served + "/1.0.0.1/AllFileList.zip";
    // The whole index, then spaces to the bound and past it, which would read as the index alone.
    const std::string xml = index->ToXml() + std::string(limit, ' ');
    const Bytes padded = tool::CompressLzma(AsBytes(xml));
    const struct {
        const char* name;
        std::function<void()> serve;
        std::string refusal;
        bool unpacking;
    } cases[] = {
        {"a few kilobytes that state what they unpack to", [&] { File::WriteBytes(file, padded); },
         Format("the LZMA data states {0} unpacked bytes, more than the {1} allowed", xml.size(), limit), true},
        {"the same without the size", [&] { File::WriteBytes(file, StatingSize(padded, UnknownSize)); },
         "the LZMA data does not state its unpacked size", true},
        {"a body without end", [&] { host.Inject("AllFileList", Fault::Endless, 1000); },
         Format("the body passes the {0} bytes allowed for it", limit), false},
    };
    for (const auto& [name, serve, refusal, unpacking] : cases) {
        SCOPED_TRACE(name);
        serve();
        const int asked = host.Requests("AllFileList").Count();
        EXPECT_EQ(Run("1.0.0.1", [&] { return host.Requests("AllFileList").Count() >= asked + 2; }), Outcome::Running);
        if (unpacking)
            log.ExpectError(refusal);
        else
            EXPECT_TRUE(log.Saw(refusal));
        // The version's folder is not even created, so a refused index leaves no trace on the
        // disk.
        EXPECT_FALSE(Directory::Exists(root + "1.0.0.1"));
    }
}

TEST_F(Update, APackedFileUnpacksToTheSizeItStatesAndRefusesOneAboveItsBoundBeforeAnyOutput) {
    Bytes plain;
    // Each number is padded to nine characters and followed by a space, so the 400 of them make
    // exactly 4000 bytes.
    for (int i = 0; i < 400; ++i)
        Append(plain, AsBytes(Format("{0,9} ", i)));
    const Bytes packed = tool::CompressLzma(plain);
    // The given field is how many bytes reach the receiver. Refusals that the header alone can
    // decide give 0. A header that states 1000 for 4000 bytes of data lets 1000 through before the
    // damage is noticed, so output counts only once the call has returned. Twelve bytes are one
    // short of the 13-byte header.
    const struct {
        Bytes file;
        uint64_t limit;
        uint64_t given;
        std::string refusal;
    } cases[] = {
        {packed, 4000, 4000, ""},
        {packed, 3999, 0, "the LZMA data states 4000 unpacked bytes, more than the 3999 allowed"},
        {StatingSize(packed, UnknownSize), LZMA_Coder::MaxUnpackedSize, 0,
         "the LZMA data does not state its unpacked size"},
        {StatingSize(packed, 1000), 4000, 1000, "the LZMA data is damaged"},
        {Bytes(packed.begin(), packed.begin() + 12), 4000, 0, "the LZMA data is cut short in its header"},
        {packed, LZMA_Coder::MaxUnpackedSize, 4000, ""}, // by the same coder, after all that
    };
    // One coder serves all the cases, so the last shows that earlier failures leave nothing behind
    // in it.
    LZMA_Coder coder;
    for (const auto& [file, limit, given, refusal] : cases) {
        uint64_t output = 0;
        std::string message;
        try {
            coder.DecompressFileLZMA(file, [&](ByteView piece) { output += piece.size(); }, limit);
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), ErrorKind::Format);
            message = error.message();
        }
        EXPECT_EQ(output, given) << refusal;
        EXPECT_TRUE(refusal.empty() ? message.empty() : message.starts_with(refusal)) << message;
    }
}

TEST_F(Update, APackedFileThatStatesAHugeDictionaryIsRefusedBeforeItIsGivenTheMemory) {
    Bytes packed = tool::CompressLzma(AsBytes("the whole file"));
    EXPECT_EQ(AsText(LZMA_Coder().DecompressFileLZMA(packed)), "the whole file");
    // The header's dictionary, after the first byte, is 4 GiB; the stream itself unpacks with any larger one.
    std::fill_n(packed.begin() + 1, 4, 0xff);
    EXPECT_ERROR(LZMA_Coder().DecompressFileLZMA(packed), Format);
}

// Each case leaves the root by another route: through the version, the name or the extension, with
// dots, an absolute path or backslashes, and one has an empty version.
TEST_F(Update, NamesThatLeaveTheBundleRootFailItBeforeAnythingIsWritten) {
    const struct {
        const char *ver, *name, *extension;
    } hostile[] = {{"..", "x", ".abdat"},        {"1.0.0.1", "../../x", ".abdat"}, {"/tmp", "x", ".abdat"},
                   {"1", "..\\..\\x", ".abdat"}, {"1.0.0.1", "x", "/../../../y"},  {"", "x", ".abdat"}};
    for (const auto& [ver, name, extension] : hostile) {
        AssetBundleData& record = *index->bundles[1];
        // All three fields are set every time, so nothing of the case before remains in the
        // record.
        std::tie(record.ver, record.name, record.extension) = std::tuple(ver, name, extension);
        tool::DeliverIndex(*index, served);
        EXPECT_EQ(Run("1.0.0.1"), Outcome::Failed) << ver << " " << name;
        log.ExpectError("leaves the bundle root");
    }
    EXPECT_FALSE(Directory::Exists(data + "/alpha"));
}

TEST_F(Update, AVersionThatLeavesTheBundleRootFailsBeforeAnythingIsWritten) {
    const Bytes packedIndex = File::ReadBytes(served + "/1.0.0.1/AllFileList.zip");
    // Every path below this prefix is answered with a valid index, whatever version is asked for,
    // so the request itself cannot be the reason for the failure.
    host.Serve("alpha/Android/", [packedIndex](const std::string&) { return std::string(AsText(packedIndex)); });
    // Passed to Run as its condition as well: anything written ends the run as Running, which then
    // fails the comparison with Failed. From the root, ../../escaped would land in the second
    // folder watched here.
    const auto written = [&] { return Directory::Exists(data + "/alpha") || Directory::Exists(data + "/escaped"); };
    for (const char* version : {"../../escaped", "1/../..", "/tmp/escaped", ""}) {
        EXPECT_EQ(Run(version, written), Outcome::Failed) << version;
        log.ExpectError("leaves the bundle root");
    }
    EXPECT_FALSE(written());
}

TEST_F(Update, AMarkThatCannotBeWrittenInstallsNothing) {
    // A folder with something in it stands where the index file belongs, so the file cannot be
    // written there. The version must then stay unrecorded, although the bundles themselves can be
    // fetched.
    Directory::Create(root + "1.0.0.1/AllFileList.xml/in the way");
    EXPECT_EQ(Run("1.0.0.1"), Outcome::Failed);
    log.ExpectError("download end error!");
    EXPECT_TRUE(personal->personalData.mVersion.empty());
}

TEST_F(Update, NewCodeIsTakenOnlyWithThePublishersSignature) {
    const Bytes publicKey = DeliverSignedCode(*index, served);
    Bytes otherKey = publicKey;
    // One changed bit gives a key of the right length that does not match the signature.
    otherKey.back() ^= 1;
    for (const std::string& wrong : {std::string(), ToBase64(otherKey)}) {
        config().codePublicKey = wrong;
        // The update still ends normally; only the code in it is left out, and no restart is asked
        // for.
        EXPECT_EQ(Run("1.0.0.1"), Outcome::Ended);
        log.ExpectError("code signature error!");
        EXPECT_FALSE(update->needRebootApp);
    }
    config().codePublicKey = ToBase64(publicKey);
    Run("1.0.0.1");
    EXPECT_TRUE(update->needRebootApp);
    EXPECT_EQ(personal->personalData.mCodeVersion, "1.0.0.1");

    tool::Pack({content, served, "1.0.0.2"});
    // Run makes a new manager, so the flags checked next belong to this version alone and are not
    // left over from the run before.
    Run("1.0.0.2");
    EXPECT_TRUE(update->needUpdateCode && !update->needRebootApp);
}

TEST_F(Update, PackingRefusesNamesakesAndCycles) {
    // Differs from Pages/Hello.xml in folder and in letter case, and still counts as the same
    // name.
    Author("Pages/More/hello.xml", "<Node/>");
    EXPECT_ERROR(tool::Pack({content, served, "2", "", 1}), DuplicateKey);
    // No file refers back to itself here. The cycle is between the bundles: pages needs parts for
    // Parts/Part, and parts now needs pages for Pages/Hello.
    Author("Parts/Back.xml", R"(<Use template="Pages/Hello"/>)");
    EXPECT_ERROR(tool::Pack({content, served, "2"}), InvalidOperation);
    // Both refusals come before any output, so the version's folder holds no files.
    EXPECT_THAT(Directory::FilesRecursive(served + "/2"), ElementsAre());
}

TEST_F(Update, ALongNameFromTheIndexIsCutInEveryLineThatQuotesIt) {
    RetryFast();
    // The host has no such file, and no disk would take its name: every attempt fails, and is logged.
    index->bundles[1]->name = std::string(5000, 'n');
    tool::DeliverIndex(*index, served);
    // Three requests mean that at least two attempts have failed and been logged. The outcome is
    // of no interest here, only the length of the lines.
    Run("1.0.0.1", [&] { return host.Requests("nnnn").Count() >= 3; });
    log.TakeErrors();
    EXPECT_TRUE(log.Saw("nnn...nnn")) << "the head and the tail of the address";
    EXPECT_LT(log.Longest().size(), 1024u) << log.Longest().substr(0, 300);
}

} // namespace
} // namespace game
