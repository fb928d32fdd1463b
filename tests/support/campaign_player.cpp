#include "support/campaign_player.h"

#include <fmt/ranges.h>

#include "game/creatures/crawler.h"
#include "game/creatures/lavamander.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/giant_fossil_schematic.h"
#include "game/fossils/schematic_door.h"
#include "game/fossils/schematic_door_template.h"
#include "game/fossils/skeleton_utility.h"
#include "game/fossils/small_fossil.h"
#include "game/items/dynamic_explosion.h"
#include "game/items/idol.h"
#include "game/items/item_specials.h"
#include "game/items/lamp.h"
#include "game/items/treasure_pickup.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/progression/journal_event_trigger.h"
#include "support/blaster.h"
#include "support/bridge_layer.h"
#include "support/giant_builder.h"
#include "support/traveller.h"

namespace Tarnwick {
namespace {

/// Tiles that are dug for one piece before the team gives up on it.
constexpr int kMostTiles = 200;
/// Deliveries of one piece to its outline.
constexpr int kMostDeliveries = 3;
/// How far the others may be from the one at work before they go to it, as players who follow one another do.
constexpr float kStraying = 4;
/// Nearer than this, they step back from it.
constexpr float kElbowRoom = 1;
/// How near a crawler may come to the one at work before the nearest goes to swing at it.
constexpr float kGuardRadius = 6;
constexpr int kBlowsAtACrawler = 4;
/// How near a lamp must stand to guard a spot from crawlers.
constexpr float kLampReach = 2.5f;
/// Times that the team sets a lamp down where it tips over again, and seconds for one to come to rest.
constexpr int kMostLampSettings = 3;
constexpr float kLampSettling = 1;
/// Pieces that the team tries to take along before it gives up.
constexpr int kMostCargoTried = 3;
/// Pieces that may break on the way to the elevator before the team gives up.
constexpr int kMostCargoBroken = 5;
/// What lying under a loose roof adds to a piece's distance, when the team picks which to take.
constexpr float kFarUnderARoof = 30;
/// Times in a row that the team goes along a door's outlines and leaves no fewer of them empty than before.
constexpr int kMostRounds = 3;
/// Cells between a lit barrel and the one who lit it, when it goes off.
constexpr float kStandingBack = 6;
/// Seconds from lighting the first barrel of a chain until the last has gone off.
constexpr float kLongestChain = 20;

/// About, and not curled up or on its way out.
bool IsGnawing(const Crawler& crawler) {
    using State = Crawler::CrawlerState;
    return crawler.InEnabledState() && (crawler.crawlerState == State::Walking || crawler.crawlerState == State::Idle ||
                                        crawler.crawlerState == State::Attacking);
}

/// On an outline that it fills.
bool IsLaid(const FossilPiece& piece) {
    const auto fills = [](Ref<SchematicDoorTemplate> outline) { return outline && outline->IsTemplateComplete(); };
    return std::ranges::any_of(piece.onTemplates, fills);
}

/// Free to be taken: a piece that lies askew on an outline is, one that fills it isn't. One that has snapped onto
/// another comes away when it is taken hold of, unless they belong to a door's skeleton.
bool IsLoose(const FossilPiece& piece) {
    const auto isLaid = [](Ref<FossilPiece> other) { return other && IsLaid(*other); };
    return !IsLaid(piece) && std::ranges::none_of(piece.LinkedPieces(), isLaid) && !piece.claimedByDoor &&
           !piece.wasSubmitted;
}

/// Where a piece would lie on the outline, or beside it: within that many cells of its edge.
bool IsNear(const SchematicDoorTemplate& outline, Vec3 point, float beside) {
    const Vec2 size = outline.desiredPiece ? outline.desiredPiece->placementSize : Vec2(1);
    return Distance(WithY(point, 0), WithY(outline.Position(), 0)) < std::max(size.x, size.y) / 2 + beside;
}

/// On or beside any of them.
bool IsByAnOutline(Int2 cell, const std::vector<Ref<SchematicDoorTemplate>>& outlines, float beside = 1) {
    return std::ranges::any_of(outlines, [&](Ref<SchematicDoorTemplate> outline) {
        return IsNear(*outline, Explorer::MiddleOf(cell), beside);
    });
}

/// What was noted for the level, if anything.
template <typename Noted>
Noted NotedIn(const std::map<std::string, Noted>& byLevel, const std::string& level) {
    const auto found = byLevel.find(level);
    return found == byLevel.end() ? Noted() : found->second;
}

}  // namespace

CampaignPlayer::CampaignPlayer(GameTest& game, int players) : game(game) {
    for (int player = 0; player < players; ++player) team.emplace_back(game, player);
    for (size_t member = 0; players > 1 && member < team.size(); ++member)
        team[member].betweenSteps = [this, member] { KeepUpOnTheWay(member); };
    SkeletonUtility::OnFossilBroken.Subscribe(
        &listening, [this](Ref<FossilPiece> broken, const std::string& cause) { causes[broken.Get()] = cause; });
    // Each keeps busy, or keeps up with the others, and none is sent home for standing idle. A team that is made before
    // the game has launched plays alone.
    if (const Ref<PlayerManager> manager = PlayerManager::Instance(); manager && players > 1)
        manager->OnPlayerRemoved.Subscribe(&listening, [this](Ref<PlayerBehaviour> gone) {
            if (Time().Now() <= gone->timeSinceInput + gone->maxIdleTime) return;
            const auto index = std::ranges::find(PlayerManager::Instance()->activePlayers, gone);
            Fail(fmt::format("keep player {} busy, who went home after standing idle for a minute",
                             index - PlayerManager::Instance()->activePlayers.begin() + 1));
        });
    FossilPiece::OnFossilDestroyed.Subscribe(&listening, [this](Ref<FossilPiece> gone) {
        const auto cause = causes.find(gone.Get());
        if (!door.empty() && !gone->claimedByDoor && !gone->wasSubmitted)
            lost.push_back(gone->Name() + " " + Explorer::Where(gone->Position()) +
                           (cause == causes.end() ? "" : " by " + cause->second));
        if (cause != causes.end()) causes.erase(cause);
    });
    SkeletonUtility::OnSkeletonSubmit.Subscribe(&listening, [this](SkeletonData& skeleton) {
        Skeletons& here = handedIn[Scenes().Active()->Name()];
        ++here.all;
        if (skeleton.IsClean()) ++here.clean;
    });
}

std::vector<Explorer*> CampaignPlayer::Team() {
    Hand(0);
    std::vector<Explorer*> all;
    for (Explorer& each : team) all.push_back(&each);
    return all;
}

// One who can't get there, as one walled in by the others' digging, leaves it to the next.
bool CampaignPlayer::InTurn(const std::function<bool(Explorer&)>& job) {
    for (size_t tried = 0; tried < team.size(); ++tried) {
        if (job(TakeTurn())) return true;
    }
    return false;
}

Explorer& CampaignPlayer::Hand(size_t member) {
    worker = member;
    return team[member];
}

bool CampaignPlayer::Fail(std::string_view trying) const {
    const Explorer& busy = team[worker];
    ADD_FAILURE() << "In " << Scenes().Active()->Name() << (door.empty() ? "" : " at the door " + door)
                  << (piece.empty() ? "" : " with the piece " + piece) << ", the team failed to " << trying << "; "
                  << (team.size() > 1 ? fmt::format("player {}, at work,", worker + 1) : "the first player")
                  << " stands at " << Explorer::Where(GameTest::Player(int(worker))->Position())
                  << (busy.LastTrouble().empty() ? "" : "; it last " + busy.LastTrouble())
                  << (lost.empty() ? "" : fmt::format("; pieces lost on the way: {}", fmt::join(lost, ", ")));
    return false;
}

bool CampaignPlayer::OpenTheDoors(const LevelHints& given) {
    hints = given;
    lost.clear();
    if (!GoDown()) return false;
    for (const Int2& bank : hints.bridgesFrom) {
        if (!BridgeLayer(game, Hand(0)).LayFrom(bank))
            return Fail(fmt::format("lay a bridge from {}", Explorer::Where(Explorer::MiddleOf(bank))));
    }
    std::vector<Ref<SchematicDoor>> doors = FindAll<SchematicDoor>();
    // The first player pushes, and the others join in.
    if (doors.empty() && FindFirst<GiantFossilSchematic>())
        return GiantBuilder(game, Team(), [this] { KeepUp(); }).BuildTheSkeleton();
    if (doors.empty()) return Fail("find a door: the level's goal is of a kind that the team doesn't know");
    if (hints.setOff && !SetOff(*hints.setOff)) return false;
    const Vec3 elevator = Loader::Instance()->GetElevatorPosition();
    std::ranges::stable_sort(doors, {}, [&](Ref<SchematicDoor> each) { return Distance(each->Position(), elevator); });
    for (const Ref<SchematicDoor>& each : doors) {
        if (!each->opened && !OpenTheDoor(each)) return false;
    }
    door.clear();
    piece.clear();
    return true;
}

bool CampaignPlayer::GoDown() {
    constexpr float kOnTheFloor = 1;
    for (size_t member = 0; member < team.size(); ++member) {
        if (GameTest::Player(member)->Position().y < kOnTheFloor) continue;
        for (const Vec3& point : hints.wayDown) {
            if (!game.WalkTo(point, int(member)))
                return Fail(fmt::format("walk player {} down from the elevator by {}; it stands at {}", member + 1,
                                        Explorer::Where(point), Explorer::Where(GameTest::Player(member)->Position())));
        }
    }
    return true;
}

bool CampaignPlayer::OpenTheDoor(Ref<SchematicDoor> shut) {
    door = shut->Name() + " " + Explorer::Where(shut->Position());
    for (const Ref<SchematicDoorTemplate>& outline : shut->templates) {
        const std::vector<Explorer*> all = Team();
        if (!Blaster(game, *all.front(), {all.begin() + 1, all.end()}).ClearTheWayTo(outline->Position()))
            return Fail("blast a way to the door");
    }
    if (hints.lampByTheDoors) GuardTheOutlines(*shut);
    const auto emptyOutlines = [&] {
        return std::ranges::count_if(shut->templates,
                                     [](Ref<SchematicDoorTemplate> outline) { return !outline->IsTemplateComplete(); });
    };
    // Hauling a piece past the slab may knock a laid one out of place, and one is taken off again where it walls in
    // another's outline, so it goes round again for those: on while each round leaves fewer empty than any before.
    std::ptrdiff_t fewestEmpty = emptyOutlines();
    int rounds = 0;
    for (int stalled = 0; stalled < kMostRounds && !game.RunUntil([&] { return shut->opened; }, 2); ++rounds) {
        for (const Ref<SchematicDoorTemplate>& outline : shut->templates) {
            if (shut->opened || outline->IsTemplateComplete()) continue;
            SetStraight(*shut);
            if (!outline->IsTemplateComplete() && !FillTheOutline(shut, outline)) return false;
        }
        stalled = emptyOutlines() < fewestEmpty ? 0 : stalled + 1;
        fewestEmpty = std::min(fewestEmpty, emptyOutlines());
    }
    piece.clear();
    if (!game.RunUntil([&] { return shut->opened; }, 5)) {
        std::vector<std::string> empty;
        for (const Ref<SchematicDoorTemplate>& outline : shut->templates) {
            if (!outline->IsTemplateComplete()) empty.push_back(outline->desiredPiece->Name());
        }
        return Fail(
            fmt::format("see the door open after {} rounds; outlines still empty: {}", rounds, fmt::join(empty, ", ")));
    }
    // The door's sequence holds the players until it has shown the way.
    if (!game.RunUntil([] { return GameTest::Player()->allowInput; }, 20)) return Fail("be let go after the door");
    return true;
}

// A piece knocked askew on its own outline may lie across another's, where nothing can be brought until it has moved.
void CampaignPlayer::SetStraight(const SchematicDoor& shut) {
    // A loose piece of another kind that a haul has shoved onto an empty outline keeps its own from going in, and
    // may push one laid beside it askew: it is dragged off first. A spare, whose kind has no empty outline left, is
    // dragged off from beside one too, where it may wall that outline in with those laid round it.
    for (const Ref<FossilPiece>& stray : FindAll<FossilPiece>()) {
        if (!stray || !IsLoose(*stray) || stray->IsBuried()) continue;
        const auto isItsOwn = [&](Ref<SchematicDoorTemplate> outline) {
            return !outline->IsTemplateComplete() && stray->Name().starts_with(outline->desiredPiece->Name());
        };
        const float beside = std::ranges::none_of(shut.templates, isItsOwn) ? 1 : 0;
        const auto isUnder = [&](Ref<SchematicDoorTemplate> outline) {
            return !outline->IsTemplateComplete() && !isItsOwn(outline) && IsNear(*outline, stray->Position(), beside);
        };
        const auto under = std::ranges::find_if(shut.templates, isUnder);
        if (under == shut.templates.end()) continue;
        Explorer& hauler = TakeTurn();
        KeepUp();
        (void)hauler.DragAside(stray, {Explorer::CellOf((*under)->Position())});
    }
    for (const Ref<SchematicDoorTemplate>& outline : shut.templates) {
        const Ref<FossilPiece> askew = outline->IsTemplateComplete() ? nullptr : outline->GetClosestFossil();
        if (!askew) continue;
        if (Haul(TakeTurn(), askew, outline->Position(), outline->Object().Euler().y))
            (void)game.RunUntil([&] { return shut.opened || outline->IsTemplateComplete(); }, 3);
    }
}

bool CampaignPlayer::FillTheOutline(Ref<SchematicDoor> shut, Ref<SchematicDoorTemplate> outline) {
    piece = outline->desiredPiece->Name();
    const Vec3 workplace = shut->Position() - kForward * 5.0f;
    // One that didn't arrive, as one wedged among others, is left for another of its kind while there is one.
    std::vector<Ref<FossilPiece>> stuck;
    const auto isAnother = [&](const FossilPiece& each) {
        return each.Name().starts_with(piece) && IsLoose(each) && !each.IsBuried() &&
               std::ranges::none_of(stuck, [&](Ref<FossilPiece> other) { return other.Get() == &each; });
    };
    for (int delivery = 0; delivery < kMostDeliveries; ++delivery) {
        const bool hasAnother =
            std::ranges::any_of(FindAll<FossilPiece>(), [&](auto each) { return isAnother(*each); });
        const Ref<FossilPiece> found = hasAnother ? Unearth(isAnother, workplace) : Unearth(piece, workplace);
        if (!found) return false;
        stuck.push_back(found);
        // Whoever came up to it hauls it, once a lamp stands by the outlines again: a haul may have shoved it away or
        // knocked it over.
        const size_t cameUp = worker;
        if (hints.lampByTheDoors) GuardTheOutlines(*shut);
        Explorer& hauler = Hand(cameUp);
        FendOffCrawlers();
        BrushOffMoss(found);
        if (IsLastEmpty(*shut, *outline)) BrushTheLaidPieces(*shut);
        if (Haul(hauler, found, outline->Position(), outline->Object().Euler().y) &&
            game.RunUntil([&] { return shut->opened || outline->IsTemplateComplete(); }, 3))
            return true;
    }
    return Fail(fmt::format("lay it on its outline at {}", Explorer::Where(outline->Position())));
}

Ref<FossilPiece> CampaignPlayer::Unearth(std::string_view name, Vec3 near) {
    return Unearth([&](const FossilPiece& each) { return each.Name().starts_with(name); }, near);
}

Ref<FossilPiece> CampaignPlayer::Unearth(const std::function<bool(const FossilPiece&)>& wanted, Vec3 near) {
    for (int tiles = 0; tiles < kMostTiles; ++tiles) {
        std::vector<Ref<FossilPiece>> loose = FindAll<FossilPiece>();
        std::erase_if(loose, [&](Ref<FossilPiece> each) { return !wanted(*each) || !IsLoose(*each); });
        // Those under a loose roof come last, as the sifting sand warns.
        const Vec3 here = GameTest::Player(int(worker))->Position();
        std::ranges::stable_sort(loose, {}, [&](Ref<FossilPiece> each) {
            return Distance(each->Position(), here) +
                   (Explorer::IsUnderALooseRoof(each->Position()) ? kFarUnderARoof : 0);
        });
        for (const Ref<FossilPiece>& each : loose) {
            if (each && DigFree(each) && each &&
                InTurn([&](Explorer& hauler) { return each && hauler.ComeUpTo(each); }) && each)
                return each;
        }
        if (!DigNear(near)) {
            Fail(fmt::format("reach more dirt near {}, after {} tiles", Explorer::Where(near), tiles));
            return {};
        }
    }
    Fail(fmt::format("find one after digging {} tiles near {}", kMostTiles, Explorer::Where(near)));
    return {};
}

// The way in that the first cell opens is where a lamp can stand near enough.
bool CampaignPlayer::DigFree(Ref<FossilPiece> buried) {
    const auto digOut = [this](Int2 cell) { return InTurn([&](Explorer& digger) { return digger.DigOut(cell); }); };
    if (!hints.lampByBuriedPieces) return Worker().DigFree(buried, digOut);
    return Worker().DigFree(buried, digOut, [&] { SetALampBy(buried->Position()); });
}

void CampaignPlayer::GuardTheOutlines(const SchematicDoor& shut) {
    Vec3 middle;
    for (const Ref<SchematicDoorTemplate>& outline : shut.templates)
        middle += outline->Position() / float(shut.templates.size());
    const auto isOffTheOutlines = [&](Int2 cell) { return !IsByAnOutline(cell, shut.templates); };
    // The pieces come from the hall in front, so the lamp goes between the outlines and the gate, out of their way,
    // where there is room.
    const Vec3 towardsTheGate = WithY(shut.Position() - middle, 0);
    const auto isBehindTheOutlines = [&](Int2 cell) {
        return isOffTheOutlines(cell) && dot(Explorer::MiddleOf(cell) - WithY(middle, 0), towardsTheGate) > 0;
    };
    // One that already stands near enough to guard one of them is let be wherever it stands: the level may have set it
    // there to meet the crawlers on their way in, as at the mouth of a pit. One that a haul has knocked over there is
    // set up again as near as it lies, which lights it.
    const auto isGuarding = [&](Int2 cell) {
        return isOffTheOutlines(cell) && IsByAnOutline(cell, shut.templates, kLampReach);
    };
    std::vector<Ref<Lamp>> beside = FindAll<Lamp>();
    std::erase_if(beside,
                  [&](Ref<Lamp> lamp) { return lamp->isHeld || !isGuarding(Explorer::CellOf(lamp->Position())); });
    if (std::ranges::any_of(beside, &Lamp::on)) return;
    if (!beside.empty() && SetALampBy(beside.front()->Position(), isGuarding)) return;
    if (!SetALampBy(middle, isBehindTheOutlines)) SetALampBy(middle, isOffTheOutlines);
}

bool CampaignPlayer::FetchALamp(Explorer& bearer) {
    for (const Ref<SpecialLamp>& hatch : FindAll<SpecialLamp>()) {
        const size_t before = FindAll<Lamp>().size();
        const Ref<SceneObject> plate = hatch->Object().Find("Step");
        if (!plate || !bearer.GoTo(plate->Position())) continue;
        const bool given = game.RunUntil([&] { return FindAll<Lamp>().size() > before; }, 3);
        // Off the plate again, which would give another at each step.
        (void)bearer.GoTo(plate->Position() - plate->Forward() * 1.5f);
        if (given) return true;
    }
    return false;
}

bool CampaignPlayer::SetALampBy(Vec3 point, const std::function<bool(Int2)>& isAllowed) {
    const std::optional<Vec3> spot = Explorer::ClearingNear(point, {0, 0}, isAllowed);
    const auto shines = [](Ref<Lamp> each) { return each->on && !each->isHeld; };
    Explorer& bearer = TakeTurn();
    if (std::ranges::none_of(FindAll<Lamp>(), shines)) (void)FetchALamp(bearer);
    // One that has been knocked over is taken too: it lights again when it is lifted.
    std::vector<Ref<Lamp>> lamps = FindAll<Lamp>();
    std::erase_if(lamps, [](Ref<Lamp> each) { return each->isHeld; });
    std::ranges::stable_sort(lamps, {}, [&](Ref<Lamp> each) { return Distance(each->Position(), point); });
    if (!spot) return false;
    // One that stands lit on an allowed cell as near as the spot, as where it was set before, is let be: the cells
    // next to it, which it fills, may have pushed the spot further off.
    const auto guards = [&](Ref<Lamp> each) {
        const Vec3 at = WithY(each->Position(), 0);
        return each->on && (!isAllowed || isAllowed(Explorer::CellOf(at))) &&
               (Distance(at, *spot) < kLampReach || Distance(at, WithY(point, 0)) <= Distance(*spot, WithY(point, 0)));
    };
    if (std::ranges::any_of(lamps, guards)) return true;
    for (const Ref<Lamp>& lamp : lamps) {
        if (!bearer.Approach(lamp->Position())) continue;
        for (int setting = 0; setting < kMostLampSettings && lamp; ++setting) {
            game.Press("Grab", bearer.Seat());
            const bool carried = game.RunUntil([&] { return lamp && lamp->isHeld; }, 0.5f) && bearer.GoTo(*spot);
            game.Release("Grab", bearer.Seat());
            // Let go on the move, it may slide on and tip over.
            if (carried && game.RunUntil([&] { return !lamp || !lamp->isHeld; }, 2)) game.RunSeconds(kLampSettling);
            if (carried && lamp && lamp->on) return true;
            game.RunFrames();
            if (!carried || !lamp || !bearer.Approach(lamp->Position())) break;
        }
    }
    return false;
}

bool CampaignPlayer::SetOff(Vec3 near) {
    std::vector<Ref<DynamicExplosion>> charges = FindAll<DynamicExplosion>();
    std::ranges::stable_sort(charges, {}, [&](Ref<DynamicExplosion> each) { return Distance(each->Position(), near); });
    if (charges.empty()) return Fail(fmt::format("find a barrel or a stick to light near {}", Explorer::Where(near)));
    const Ref<DynamicExplosion> charge = charges.front();
    if (!Hand(0).Approach(charge->Position())) return Fail("reach the barrel that opens the way");
    game.Tap("Action", Lead().Seat());
    if (!game.RunUntil([&] { return !charge || charge->detonated; }, 1)) return Fail("light the barrel");
    // Back the way it came, out of the blast.
    const Vec3 here = GameTest::Player()->Position();
    const std::optional<Vec3> shelter =
        Explorer::ClearingNear(here + Normalized(WithY(here - charge->Position(), 0)) * kStandingBack, {0, 0});
    if (shelter) (void)Lead().GoTo(*shelter);
    const auto isBlasting = [] {
        return std::ranges::any_of(FindAll<DynamicExplosion>(),
                                   [](Ref<DynamicExplosion> each) { return each->detonated; });
    };
    return game.RunUntil([&] { return !isBlasting(); }, kLongestChain) || Fail("see the blasts end");
}

bool CampaignPlayer::TakeTheIdol(const LevelHints& given) {
    hints = given;
    if (!hints.takeTheIdol) return true;
    Hand(0);
    const Ref<Idol> idol = FindFirst<Idol>();
    if (!idol) return Fail("find the idol");
    // Its note lies beside it.
    std::vector<Ref<JournalEventTrigger>> notes = FindAll<JournalEventTrigger>();
    std::erase_if(notes, [&](Ref<JournalEventTrigger> each) { return !each->noteName.starts_with("Idol"); });
    for (const Ref<JournalEventTrigger>& note : notes) {
        // It goes once it is read.
        const std::string name = note->noteName;
        const Vec3 where = note->Position();
        if (!Lead().GoTo(where) || !game.RunUntil([&] { return LiveSave().IsJournalNoteUnlocked(name); }, 2))
            return Fail(fmt::format("read the idol's note at {}", Explorer::Where(where)));
    }
    if (!Lead().Approach(idol->Position())) return Fail("reach the idol");
    game.Press("Grab", Lead().Seat());
    const bool held = game.RunUntil([&] { return idol && idol->isHeld; }, 0.5f);
    const Vec3 deck = Loader::Instance()->GetElevatorPosition();
    const bool home = held && Lead().GoTo(deck + Vec3(-0.3f, 0, 0.4f));
    game.Release("Grab", Lead().Seat());
    game.RunSeconds(0.5f);
    return home || Fail("bring the idol aboard the elevator");
}

bool CampaignPlayer::DigNear(Vec3 point) {
    // A roof that is coming down fills the dig again once it has fallen.
    Worker().AwaitTheFall();
    const std::optional<Int2> dirt = Worker().DirtNear(point);
    if (!dirt) return false;
    // A crawler that stands in the cell beside the dirt keeps a digger from it until it has been swept off.
    const auto digOut = [&](Explorer& digger) {
        if (digger.DigOut(*dirt)) return true;
        FendOffCrawlers();
        return digger.DigOut(*dirt);
    };
    if (!InTurn(digOut)) return Fail(fmt::format("dig out {}", Explorer::Where(Explorer::MiddleOf(*dirt))));
    FendOffCrawlers();
    KeepUp();
    return true;
}

void CampaignPlayer::FendOffCrawlers() {
    FendOffCrawlersFrom([this] { return GameTest::Player(int(worker))->Position(); });
}

void CampaignPlayer::FendOffCrawlersFrom(const std::function<Vec3()>& guarded) {
    for (const Ref<Crawler>& crawler : FindAll<Crawler>()) {
        if (!crawler || Distance(crawler->Position(), guarded()) > kGuardRadius) continue;
        Explorer& guard = *std::ranges::min_element(team, {}, [&](const Explorer& each) {
            return Distance(GameTest::Player(each.Index())->Position(), crawler->Position());
        });
        for (int blow = 0; blow < kBlowsAtACrawler && crawler && IsGnawing(*crawler); ++blow) {
            if (Distance(crawler->Position(), guarded()) > kGuardRadius) break;
            if (!guard.Approach(crawler->Position())) continue;
            game.Tap("Action", guard.Seat());
            game.RunSeconds(0.4f);
        }
    }
}

void CampaignPlayer::KeepUpOnTheWay(size_t walker) {
    // Players who stray off the screen are brought back beside the others, and those who stand idle go home.
    constexpr float kLongIdle = 20;
    const Vec3 work = GameTest::Player(int(worker))->Position();
    const auto lags = [&](size_t member) {
        const Ref<PlayerBehaviour> player = GameTest::Player(int(member));
        return member != worker && member != walker &&
               (Distance(player->Position(), work) > kStraying * 2 ||
                Time().Now() > player->timeSinceInput + kLongIdle || IsBesideTheLoad(player->Position()));
    };
    for (size_t member = 0; member < team.size(); ++member) {
        if (lags(member)) return KeepUp(walker);
    }
}

// Where its hauler takes hold of it or lets go, and where it goes.
bool CampaignPlayer::IsBesideTheLoad(Vec3 point) const {
    return load && Distance(WithY(point, 0), WithY(load->Position(), 0)) <
                       Length(Hauler::Load::Of(*load).halfSize) + kElbowRoom;
}

bool CampaignPlayer::Haul(Explorer& hauler, Ref<FossilPiece> piece, Vec3 position, float yaw) {
    load = piece;
    KeepUp();
    const bool hauled = hauler.Haul(piece, position, yaw);
    load = {};
    return hauled;
}

// One who goes to the others walks, and so calls for keeping up again on the way; that goes no deeper. One who holds
// something is busy with it. Where the level has doors, they keep off their outlines, where a piece that is hauled past
// would shove them into those laid there and knock them out of place; where it has none, they come right up, as to
// join in pushing a giant's bone. Nor do they stand beside a piece that is hauled, on a side that its hauler would take
// hold from.
void CampaignPlayer::KeepUp(size_t walker) {
    if (std::exchange(keepingUp, true)) return;
    const Vec3 work = WithY(GameTest::Player(int(worker))->Position(), 0);
    const std::vector<Ref<SchematicDoorTemplate>> outlines = FindAll<SchematicDoorTemplate>();
    const auto isAside = [&](Int2 cell) {
        const float away = Distance(Explorer::MiddleOf(cell), work);
        return away >= kElbowRoom && away <= kStraying / 2 && !IsByAnOutline(cell, outlines) &&
               !IsBesideTheLoad(Explorer::MiddleOf(cell));
    };
    for (size_t member = 0; member < team.size(); ++member) {
        const Ref<PlayerBehaviour> player = GameTest::Player(int(member));
        if (member == worker || member == walker || player->dragObject || player->carryObject) continue;
        const Vec3 way = work - WithY(player->Position(), 0);
        // One who can't get there, as where the one at work has fallen, turns to it where it stands.
        bool went = false;
        if (outlines.empty() && !load && Length(way) > kStraying) {
            went = team[member].Approach(work);
        } else if (Length(way) > kStraying || IsByAnOutline(Explorer::CellOf(player->Position()), outlines) ||
                   IsBesideTheLoad(player->Position())) {
            went = team[member].StandOnAny(isAside);
        }
        if (!went && Length(way) > 0.1f) {
            // A half step towards it, or back where it stands too close.
            const Vec2 step = Normalized(Vec2(way.x, way.z));
            GameTest::SetStick(Length(way) < kElbowRoom ? -step : step, team[member].Seat());
            game.RunFrames(2);
            GameTest::SetStick({}, team[member].Seat());
        }
    }
    keepingUp = false;
}

// Where no pile can be walked to, one behind a wall that only a blast opens, as in a note's room, is blasted to before
// any digging. Where every pile stays out of reach, the dirt by the elevator may give one.
bool CampaignPlayer::PickUpCoins() {
    const int before = LiveSave().cash;
    const Vec3 elevator = Loader::Instance()->GetElevatorPosition();
    const auto takes = [&](Ref<TreasurePickup> pile) {
        return pile && Lead().GoTo(pile->Position()) && game.RunUntil([&] { return LiveSave().cash > before; }, 2);
    };
    for (int tiles = 0; tiles < kMostTiles; ++tiles) {
        const std::vector<Explorer*> all = Team();
        std::vector<Ref<TreasurePickup>> piles = FindAll<TreasurePickup>();
        const Vec3 here = GameTest::Player()->Position();
        std::ranges::stable_sort(piles, {}, [&](Ref<TreasurePickup> each) { return Distance(each->Position(), here); });
        if (std::ranges::any_of(piles, takes) || LiveSave().cash > before) return true;
        Blaster blaster(game, *all.front(), {all.begin() + 1, all.end()});
        const auto blastsTo = [&](Ref<TreasurePickup> pile) {
            return pile && blaster.ClearTheWayTo(pile->Position()) && takes(pile);
        };
        if (tiles == 0 && std::ranges::any_of(piles, blastsTo)) return true;
        if (!DigNear(elevator)) break;
    }
    return Fail("pick up any coins");
}

// A piece that rode in and still lies aboard goes on as it is: a deck that filled up with every level's cargo would
// leave the riders no room. A piece that won't come, as one wedged against a post, is left for another; one that
// crawlers break on the way is no fault of the piece, and another is tried in its place. The team looks from the
// elevator, so that the one it takes is near it.
Ref<FossilPiece> CampaignPlayer::LoadCargo() {
    const Vec3 deck = Loader::Instance()->GetElevatorPosition();
    for (const Ref<FossilPiece>& aboard : FindAll<FossilPiece>()) {
        if (!aboard->Get<SmallFossil>() && IsLoose(*aboard) && Traveller::IsAboard(aboard->Position())) {
            BrushTheCargo(aboard);
            if (aboard && Traveller::IsAboard(aboard->Position())) return aboard;
        }
    }
    if (!TakeTurn().GoTo(deck)) {
        Fail("go back to the elevator");
        return {};
    }
    std::vector<Ref<FossilPiece>> stuck;
    for (int broken = 0; std::ssize(stuck) < kMostCargoTried && broken < kMostCargoBroken;) {
        piece = "to take along";
        const auto isWanted = [&](const FossilPiece& each) {
            return !each.Get<SmallFossil>() &&
                   std::ranges::none_of(stuck, [&](Ref<FossilPiece> other) { return other.Get() == &each; });
        };
        const Ref<FossilPiece> cargo = Unearth(isWanted, deck);
        if (!cargo) return {};
        piece = cargo->Name();
        Explorer& hauler = Worker();
        FendOffCrawlers();
        BrushOffMoss(cargo);
        const Vec3 spot = deck + Vec3(0.3f, 0, 0.3f);
        if (Haul(hauler, cargo, spot, 0)) {
            BrushTheCargo(cargo);
            // The brush may have shoved it off the deck.
            if (cargo && (Traveller::IsAboard(cargo->Position()) || Haul(hauler, cargo, spot, 0))) {
                piece.clear();
                return cargo;
            }
        }
        if (cargo) {
            stuck.push_back(cargo);
        } else {
            ++broken;
        }
    }
    Fail("haul any onto the elevator");
    return {};
}

bool CampaignPlayer::IsLastEmpty(const SchematicDoor& shut, const SchematicDoorTemplate& outline) {
    return std::ranges::all_of(shut.templates, [&](Ref<SchematicDoorTemplate> each) {
        return each.Get() == &outline || each->IsTemplateComplete();
    });
}

// The laid pieces that dirt has settled on again, as where digging went on beside them; a brush from off the outlines.
void CampaignPlayer::BrushTheLaidPieces(const SchematicDoor& shut) {
    for (const Ref<SchematicDoorTemplate>& outline : shut.templates) {
        const Ref<FossilPiece> laid = outline->IsTemplateComplete() ? outline->GetClosestFossil() : nullptr;
        if (!laid || !laid->myProperties.IsDirty() || !MakeSafeToBrush(laid)) continue;
        if (Worker().BrushClean(laid)) CountBrushed(*laid, "laid");
    }
}

void CampaignPlayer::BrushOffMoss(Ref<FossilPiece> found) {
    if (!found || !found->mossy || !MakeSafeToBrush(found)) return;
    if (Worker().BrushOffMoss(found)) CountBrushed(*found, "moss");
}

// One that was brushed on an earlier level, and has ridden along since, is clean already.
void CampaignPlayer::BrushTheCargo(Ref<FossilPiece> cargo) {
    if (!cargo || !(cargo->myProperties.IsDirty() || cargo->mossy) || !MakeSafeToBrush(cargo)) return;
    if (Worker().BrushClean(cargo) && cargo && Traveller::IsAboard(cargo->Position())) CountBrushed(*cargo, "cargo");
}

bool CampaignPlayer::IsSafeToBrush(const FossilPiece& piece) {
    const auto isNear = [&](const Component& creature) {
        return Distance(creature.Position(), piece.Position()) < kGuardRadius;
    };
    const auto isCrawling = [&](Ref<Crawler> each) { return IsGnawing(*each) && isNear(*each); };
    const auto isWalking = [&](Ref<Lavamander> each) {
        return each->myState != Lavamander::LavamanderState::None && isNear(*each);
    };
    return !Explorer::IsUnderALooseRoof(piece.Position()) && std::ranges::none_of(FindAll<Crawler>(), isCrawling) &&
           std::ranges::none_of(FindAll<Lavamander>(), isWalking);
}

// Crawlers that have come near are swung at, which sends them off for long enough. A lavamander can't be turned, and a
// roof that may come down stays a danger: the piece is left as it is, and noted.
bool CampaignPlayer::MakeSafeToBrush(Ref<FossilPiece> piece) {
    if (!piece) return false;
    if (!IsSafeToBrush(*piece)) {
        const Vec3 guarded = piece->Position();
        FendOffCrawlersFrom([guarded] { return guarded; });
    }
    if (piece && IsSafeToBrush(*piece)) return true;
    if (piece) CountLeftDirty(*piece);
    return false;
}

void CampaignPlayer::CountBrushed(const FossilPiece& brushedPiece, std::string_view what) {
    brushed[Scenes().Active()->Name()].push_back(fmt::format("{} ({})", brushedPiece.Name(), what));
}

void CampaignPlayer::CountLeftDirty(const FossilPiece& dirty) {
    leftDirty[Scenes().Active()->Name()].push_back(dirty.Name());
}

std::vector<std::string> CampaignPlayer::BrushedIn(const std::string& level) const {
    return NotedIn(brushed, level);
}

std::vector<std::string> CampaignPlayer::LeftDirtyIn(const std::string& level) const {
    return NotedIn(leftDirty, level);
}

CampaignPlayer::Skeletons CampaignPlayer::SkeletonsIn(const std::string& level) const {
    return NotedIn(handedIn, level);
}

}  // namespace Tarnwick
