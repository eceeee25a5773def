/*
 * Answers a client's request for the comments on a hero from a fixed set of samples compiled into
 * the code. The constructor registers the one request handler, which passes the hero id to
 * CommentsOn. That looks the id up in Samples, resolves each sample's author through Authors to a
 * player held by OtherPlayers, and copies the text, the counts and that player's details into a
 * fresh result. Nothing is kept between requests here except the sample map.
 */
#include "standin/hero_comment/HeroCommentAnswers.h"

#include "base/Format.h"
#include "records/hero_comment/Remote.h"
#include "standin/players/OtherPlayers.h"

#include <map>
#include <vector>

namespace game::standin {

using namespace hero_comment;

namespace {

/// The players who write the comments, each with the level and portrait that every other answer gives it.
struct Author {
    // The key by which CommentsOn asks OtherPlayers for the player.
    const char* name;
    int level;
    int head;
};
// Samples refer to these entries by position, so a new author belongs at the end: one put in the
// middle would shift later comments to other writers.
constexpr Author Authors[] = {{"Aster", 42, 28}, {"Briar", 17, 29}, {"Cobalt", 8, 30},
                              {"Dune", 35, 27},  {"Elm", 23, 28},   {"Fennel", 12, 29}};

struct Sample {
    // From 0 to 5, as CommentsOn indexes the array with it directly.
    int author; // in Authors
    const char* text;
    int likes;
    int dislikes;
};

/// What players have said of each hero of the sample roster, the most liked first.
const std::map<int, std::vector<Sample>>& Samples() {
    // Built on the first call and shared by reference afterwards, so the iterators that CommentsOn
    // compares belong to one map. Each hero listed needs at least one sample, because the first is
    // read without a check, and the order written here is the order sent, as nothing sorts by
    // likes.
    static const std::map<int, std::vector<Sample>> samples{
        {1001,
         {{0, "Best opener in the roster. Build speed first.", 128, 3},
          {1, "His shield soaks the whole first volley. Keep him in front.", 40, 6},
          {2, "Fine early on, falls off later.", 5, 9}}},
        {1002,
         {{3, "Burns the whole back row before they can move.", 96, 4},
          {4, "Give her a guardian or she melts in two hits.", 31, 2},
          {0, "Her lantern fire stacks nicely with the holy marks.", 12, 1}}},
        {1003,
         {{1, "Fastest hero I own, she always acts first.", 54, 3},
          {5, "Great for clearing the tower's early floors.", 22, 5}}},
        {1004,
         {{4, "He kept my front line alive through the whole dungeon.", 77, 2},
          {2, "Slow heals, but he never stops mending.", 15, 7},
          {3, "A must in any long fight.", 9, 1}}},
        {1005,
         {{0, "She duels the enemy's best and wins more often than not.", 83, 5},
          {5, "Quiet, but she hits like a falling wall.", 26, 3}}},
        {1006,
         {{3, "His arrows always find whoever is weakest. Great finisher.", 61, 4},
          {1, "Keep him in the back row and he picks them off one by one.", 27, 2},
          {2, "Not much on his own, but he shines in a full team.", 6, 8}}},
        {1007,
         {{5, "She turned the arena for me; nothing gets past her.", 48, 3},
          {0, "Pair her with a healer and she never falls.", 19, 1}}},
        {1008,
         {{4, "She sings and shoots at once, and her crits are huge.", 70, 6},
          {3, "Moves before the enemy can answer, just as the tips say.", 24, 2},
          {2, "Expensive to raise, but worth every star.", 11, 4}}},
        {1009,
         {{1, "Old, but he wears down any boss.", 38, 2}, {5, "His sword lessons pay off in the long fights.", 14, 3}}},
        {1010,
         {{0, "Her arrows come first, every single round.", 66, 5},
          {4, "She deletes the enemy back row before it acts.", 29, 3}}},
        {1011, {{2, "He does not give an inch. Great second guardian.", 21, 2}, {3, "Solid, if a little slow.", 8, 4}}},
        {1012,
         {{5, "She shoots twice where others shoot once.", 44, 1},
          {1, "Fun to play, falls over fast without cover.", 13, 6}}},
        {1013,
         {{4, "His long shots reach the back row from anywhere.", 33, 3},
          {0, "Cheap to raise and still useful late.", 17, 2}}},
        {1014,
         {{3, "Her herbs kept my guardian standing through the rift.", 52, 2},
          {2, "The best healer for a new player.", 23, 1}}},
        {1015,
         {{1, "She is a wall. The bosses can't get past her.", 46, 3},
          {5, "Build her health first and she lasts forever.", 18, 2}}},
        {1016,
         {{0, "Carried me through the tower once her mark was up.", 90, 4},
          {4, "Her fire arrows burn through shields.", 35, 5},
          {2, "Reads the sparks, misses nothing.", 7, 3}}},
    };
    return samples;
}

} // namespace

HeroCommentAnswers::HeroCommentAnswers(GameServer& server) : Answers(server) {
    gate.On(IHeroCommentServer::GetComment, [this](int hero) { return CommentsOn(hero); });
}

Ref<HeroCommentResultData> HeroCommentAnswers::CommentsOn(int heroId) const {
    const auto result = New<HeroCommentResultData>();
    // Set before the lookup, so a hero without samples, such as 1017, is still answered as a
    // success with both lists empty.
    result->success = true;
    const auto found = Samples().find(heroId);
    if (found == Samples().end())
        return result; // nobody has written on this hero yet
    int n = 0;
    for (const Sample& sample : found->second) {
        const Author& writer = Authors[sample.author];
        const auto comment = result->list.Add(New<HeroCommentItemData>());
        // Numbered from 1 within the hero: the three comments on 1001 get 100101, 100102 and
        // 100103. Ids stay distinct for up to 100 samples a hero; a 101st on 1001 would get
        // 100201, the first id of 1002.
        comment->id = heroId * 100 + ++n;
        // The author is the player of that name, with the level of its record; the sample's only if nobody has one.
        const Ref<PlayerInfo> author =
            server.Get<OtherPlayers>()->Named(writer.name, {.level = writer.level, .headImage = writer.head});
        comment->plyGuid = author->guid;
        comment->app_id = author->app_id;
        comment->comment = sample.text;
        comment->likeCount = sample.likes;
        comment->noLikeCount = sample.dislikes;
        comment->level = author->level;
        comment->name = author->name;
        comment->head = author->HeadImgID;
    }
    // The hot comment is named by its author's guid, not by the comment's id, which singles out
    // one comment as long as no author appears twice under a hero. For 1001 it is Aster's, with
    // 128 likes.
    result->hotComments.Add(result->list[0]->plyGuid);
    return result;
}

} // namespace game::standin
