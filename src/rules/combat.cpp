/*
 * Plays a round of combat by taking moves from two queues, and plans the moves of a robot. Each
 * pass of the main loop makes one log line: a side moves, the other may answer or move too, the
 * turn passes, and the outcome is tested. Effects reach the gods in `Partie` as the moves are
 * played, so each line shows the flux left at that point. Planning changes no flux; it works on an
 * estimate of what will remain.
 */
#include "rules/combat.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>

#include "base/random.h"
#include "base/saturate.h"
#include "rules/powers/costs.h"
#include "rules/powers/effects.h"
#include "state/action_files.h"
#include "state/partie.h"
#include "state/reseau.h"

namespace vanteris {
namespace {

// Indexed by rank: rank 0 has one move, ranks 1 to 4 two, 5 to 8 three and 9 to 12 four.
constexpr std::array<int, RangMax + 1> aiToursCombatRobot = {1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};

// A kind of move that only ends the leading moves.
constexpr std::uint8_t FinPreambule = 9;
constexpr int NbObjets = 6;
// In ticks: how long a blow takes to land, and how long a defence waits for it.
constexpr int BlowDelay = 5;
// At 66 ms a tick, a defence waits 990 ms and a blow 330 ms.
constexpr int GuardDelay = 15;

// Draws from the generator at each call, so adding or dropping a call shifts later draws.
int EitherTake(ClipCombat clip) { return clip + Rand() % 2; }

bool IsUseOf(const Action& move, int power) {
    return move.cClasse == ActionPouvoir && move.iIdPouvoir == power;
}

// Moves of other classes at the head of a queue are only logged, without effect or charge, until
// one of these is met.
bool EndsLeadingMoves(const Action& move) {
    return move.cClasse == ActionPouvoir || move.cClasse == ActionRetraite ||
           move.cClasse == ActionReddition || move.cClasse == ActionObjet || move.cClasse == FinPreambule;
}

// The fields of a log line that belong to one side.
struct SideFields {
    // Pointers to members, so that the same code can fill either side's half of a line.
    int Combat::*bCoup;
    int Combat::*iIdPouv;
    std::uint8_t Combat::*cClasse;
    int Combat::*iIdAction;
};
constexpr SideFields FieldsA = {&Combat::bCoupA, &Combat::iIdPouvA, &Combat::cClasseA, &Combat::iIdActionA};
constexpr SideFields FieldsB = {&Combat::bCoupB, &Combat::iIdPouvB, &Combat::cClasseB, &Combat::iIdActionB};

// It holds its god by number, because a move can replace a god.
struct Side {
    int iIdDieu;
    SideFields fields;
    std::deque<Action> moves;
    // Both sides start with the turn, so the first line can hold a move of each. After that
    // `PassTurn` leaves it with one of them as long as both have moves.
    bool hasTurn = true;
    bool retreats = false;
    bool surrenders = false;

    bool CanMove() const { return hasTurn && !moves.empty(); }
    Action TakeMove() {
        const Action move = moves.front();
        moves.pop_front();
        return move;
    }
};

class Round {
public:
    Round(Side a, Side b, RecordList<Combat>& log, Partie& partie)
        : a_(std::move(a)), b_(std::move(b)), log_(log), partie_(partie) {}

    // Ends because at least one side has the turn at any time: a mover keeps its own, and
    // `PassTurn` hands it to a side with moves left. Each pass therefore uses up at least one
    // move.
    ResultatCombat Play() {
        Side& first = a_.iIdDieu < b_.iIdDieu ? a_ : b_;
        Side& second = Other(first);
        LogLeadingMoves(first);
        LogLeadingMoves(second);

        while (!first.moves.empty() || !second.moves.empty()) {
            line_ = {};
            if (first.CanMove()) Move(first);
            // A surrender stops the second side from striking on the same line; a retreat does
            // not, so a god can still fall while it leaves.
            if (second.CanMove() && !first.surrenders) Move(second);
            // The second side's turn is offered first. If that fails, the first side's is offered,
            // and a side whose rival has run out keeps the turn and plays on.
            if (!PassTurn(second, first)) PassTurn(first, second);
            LogLine();
            // Moves still queued when the round ends early are dropped, neither applied nor
            // charged.
            if (const ResultatCombat result = Outcome(); result != ResultatCombat::Continue) return result;
        }
        return ResultatCombat::Continue;
    }

private:
    // Compares addresses, so the methods must be given `a_` or `b_` themselves, never a copy.
    bool IsA(const Side& side) const { return &side == &a_; }
    Side& Other(const Side& side) { return IsA(side) ? b_ : a_; }
    Dieu* God(const Side& side) const { return partie_.pLDieux.Find(side.iIdDieu); }
    int Flux(const Side& side) const {
        const Dieu* dieu = God(side);
        return dieu ? dieu->iFluxDivin : 0;
    }

    static bool PassTurn(Side& from, Side& to) {
        if (!from.hasTurn || to.moves.empty()) return false;
        from.hasTurn = false;
        to.hasTurn = true;
        return true;
    }

    void LogLine() {
        line_.iFluxA = line_.iFluxA2 = Flux(a_);
        line_.iFluxB = line_.iFluxB2 = Flux(b_);
        ifnAjouteCombat(log_, line_);
    }

    void LogMove(const Side& side, const Action& move) {
        line_.*side.fields.bCoup = 1;
        line_.*side.fields.cClasse = move.cClasse;
    }

    void LogLeadingMoves(Side& side) {
        while (!side.moves.empty() && !EndsLeadingMoves(side.moves.front())) {
            const Action move = side.TakeMove();
            // Neither side is animated on this line; it exists to report the move and its number.
            line_ = {.iOverlay = CombatOverlayNeutre, .iClipB = CombatAttente};
            LogMove(side, move);
            line_.*side.fields.iIdPouv = move.iIdPouvoir;
            line_.*side.fields.iIdAction = move.iIdent;
            LogLine();
        }
    }

    // Sets the idle picture of the other side first; the staging that follows may replace it. When
    // both sides move on one line, the second writes over what the first put in the shared fields.
    void Move(Side& side) {
        const Action move = side.TakeMove();
        line_.*side.fields.iIdPouv = move.iIdPouvoir;
        if (IsA(side)) {
            line_.iClipB = CombatAttente;
        } else {
            line_.iOverlay = CombatOverlayNeutre;
        }
        switch (move.cClasse) {
            case ActionPouvoir: UsePower(side, move); break;
            case ActionObjet: UseObject(side, move); break;
            case ActionRetraite: side.retreats = true; break;
            case ActionReddition: side.surrenders = true; break;
            default: break;
        }
    }

    void UsePower(Side& side, const Action& move) {
        LogMove(side, move);
        if (IsA(side)) {
            line_.iOverlay = CombatSansOverlay;
        } else {
            line_.iClipB = CombatSansClip;
        }
        // Staging comes before `Apply`, so a reply takes effect before the move that drew it: a
        // defence answering an attack is applied ahead of that attack.
        if (move.iIdPouvoir == PouvFluxDivin) StageAttack(side);
        if (move.iIdPouvoir == PouvDefenseDivine) StageDefence(side);
        Apply(side, move);
    }

    // The struck side loses its turn whether or not it replies, so it cannot also move later on
    // this line. The hit picture is set before the reply is tried, because `ShowDefence` must be
    // able to replace it with the parry.
    void StageAttack(Side& attacker) {
        ShowAttack(attacker);
        if (IsA(attacker)) {
            line_.iDelaiClip = BlowDelay;
            line_.iClipB = EitherTake(CombatTouche);
        } else {
            line_.iDelaiOverlay = BlowDelay;
            line_.iOverlay = CombatSansOverlay;
        }
        Side& defender = Other(attacker);
        defender.hasTurn = false;
        if (Reply(defender, PouvDefenseDivine)) ShowDefence(defender);
    }

    // Here the other side loses its turn only if it answers with an attack; with any other move
    // next, it keeps the turn and that move.
    void StageDefence(Side& defender) {
        (IsA(defender) ? line_.iDelaiOverlay : line_.iDelaiClip) = GuardDelay;
        ShowDefence(defender);
        Side& attacker = Other(defender);
        if (!Reply(attacker, PouvFluxDivin)) return;
        ShowAttack(attacker);
        attacker.hasTurn = false;
    }

    // The player sees its own moves as overlays, and the opponent's as clips.
    void ShowAttack(const Side& side) { Show(side, CombatEclair, CombatAttaque); }
    void ShowDefence(const Side& side) { Show(side, CombatBouclier, CombatParade); }
    void Show(const Side& side, int overlay, ClipCombat clip) {
        if (IsA(side)) {
            line_.iOverlay = overlay;
        } else {
            line_.iClipB = EitherTake(clip);
        }
    }

    // Plays the side's next move at once if it is a use of that power.
    bool Reply(Side& side, int power) {
        if (side.moves.empty() || !IsUseOf(side.moves.front(), power)) return false;
        Apply(side, side.TakeMove());
        return true;
    }

    void UseObject(Side& side, const Action& move) {
        LogMove(side, move);
        const bool hasOverlay = move.iIdObjet >= 1 && move.iIdObjet <= NbObjets;
        // Object 3 gives 40 + 3 - 1 = 42. Outside 1 to 6 there is no overlay to show.
        Show(side, hasOverlay ? CombatObjet1 + move.iIdObjet - 1 : CombatSansOverlay, CombatAttaque);
        // An object takes the other side's turn, except that one of A's without an overlay gives B
        // the turn.
        Other(side).hasTurn = IsA(side) && !hasOverlay;
        Apply(side, move);
    }

    // Each player reports its own moves and a robot's. The host sees a combat against itself first hand.
    bool IsReported(const Side& side) const {
        const Dieu* opponent = God(b_);
        if (!opponent || !HasPlayer(*opponent)) return true;
        return IsA(side) && opponent->szIdZELM != HostPlayerName;
    }

    // A power is priced after its effect; an object is free.
    void Apply(const Side& side, Action move) {
        const int power = move.iIdPouvoir;
        const bool charged = move.cClasse == ActionPouvoir;
        // Under its number in the round, it would overwrite an entry of its target's journal.
        move.iIdent = -1;
        if (bPartieReseau) move.cInter = InterCombat;
        const MutedOrders muted(!IsReported(side));
        if (Dieu* dieu = God(side)) fnPouvUtilise(power, dieu, partie_, move);
        // Looked up a second time, because the effect may have replaced the god and left the first
        // pointer stale.
        if (Dieu* dieu = God(side); dieu && charged) {
            const int cost = ifnPouvCout(power, *dieu, partie_, move);
            dieu->iFluxDivin = SatSub(dieu->iFluxDivin, cost);
        }
    }

    // The order of the tests settles ties: a fall counts before a surrender, and a surrender
    // before a retreat. If A surrenders on the line where B drops to 0, B is defeated; if both
    // retreat, the result is B's retreat.
    ResultatCombat Outcome() const {
        const bool aFell = Flux(a_) < 1;
        const bool bFell = Flux(b_) < 1;
        if (aFell) return bFell ? ResultatCombat::DoubleDefaite : ResultatCombat::DefaiteA;
        if (bFell) return ResultatCombat::DefaiteB;
        if (a_.surrenders) return ResultatCombat::RedditionA;
        if (b_.surrenders) return ResultatCombat::RedditionB;
        if (b_.retreats) return ResultatCombat::RetraiteB;
        return a_.retreats ? ResultatCombat::RetraiteA : ResultatCombat::Continue;
    }

    Side a_, b_;
    Combat line_;
    RecordList<Combat>& log_;
    Partie& partie_;
};

// What the power costs the robot at its own rank; nothing when it cannot use it.
std::optional<int> RobotPrice(int power, int iParam1, const Dieu& robot, Partie& partie) {
    // No price is distinct from a price of 0: `affords` turns down the first and accepts the
    // second while any flux remains.
    if (!ifnRechDieuPouv_Nr(partie, power, robot.iIdent)) return std::nullopt;
    Action use;
    use.iIdPouvoir = power;
    use.iParam1 = iParam1;
    use.cRangDieu = robot.cRang;
    return ifnPouvCout(power, robot, partie, use);
}

// Fills only the fields that depend on the power. The move's god and `cInter` are set once by the
// caller and last through its loop.
void AimPower(Action& move, int power, TypeCible targetKind, const Dieu& target, int iParam1,
              const Dieu& robot) {
    move.cClasse = ActionPouvoir;
    move.iIdPouvoir = power;
    move.iTypeCible = targetKind;
    move.iIdDieuCible = target.iIdent;
    move.iParam1 = iParam1;
    move.cRangDieu = robot.cRang;
}

}  // namespace

// Ranks out of range take the nearest entry: -3 gives 1 move, 20 gives 4.
int CoupsParTourCombat(int rank) { return aiToursCombatRobot[std::clamp(rank, 0, RangMax)]; }

ResultatCombat ifnResoudCombat(int iIdDieuA, int iIdDieuB, const RecordList<Action>& movesA,
                               const RecordList<Action>& movesB, RecordList<Combat>& log, Partie& partie) {
    // Each side gets its own queue copied from the list, so the caller's lists survive the round.
    return Round({iIdDieuA, FieldsA, {movesA.begin(), movesA.end()}},
                 {iIdDieuB, FieldsB, {movesB.begin(), movesB.end()}}, log, partie)
        .Play();
}

// Adds nothing if either god is missing. It plans all the moves at once, before the opponent's are
// known to it.
void fnCoupsCombatRobot(int iIdRobot, int iIdAdversaire, RecordList<Action>& moves, Partie& partie) {
    const Dieu* robot = ifnRechDieu_Nr(iIdRobot, partie.pLDieux);
    const Dieu* opponent = ifnRechDieu_Nr(iIdAdversaire, partie.pLDieux);
    if (!robot || !opponent) return;

    const bool chaos = robot->iTypeDieu == DieuTumul;
    // The higher its rank, the smaller the percentage of its first flux at which it loses heart.
    const int threshold = 100 - robot->cRang * 100 / RangMax;
    // In percent: an opponent three ranks higher gives 30, ten or more makes surrender certain,
    // and an equal or lower one leaves only retreat.
    const int surrenderChance = (opponent->cRang - robot->cRang) * 10;
    const std::optional<int> attackCost = RobotPrice(PouvFluxDivin, -1, *robot, partie);
    const std::optional<int> defenceCost = RobotPrice(PouvDefenseDivine, robot->cRang, *robot, partie);
    // A running estimate, since the god itself is charged only when the round is played.
    int reserve = robot->iFluxDivin;
    // Strictly less, because a god with no flux left has fallen: a cost of 50 needs a reserve of
    // 51.
    const auto affords = [&reserve](std::optional<int> cost) { return cost && *cost < reserve; };

    Action move;
    move.cInter = InterCombat;
    move.iIdDieu = iIdRobot;
    for (int count = CoupsParTourCombat(robot->cRang); count > 0; --count) {
        // With 30 left of 120 the share is 25. At rank 0 the threshold is 100, so any loss
        // frightens; at `RangMax` it is 0 and none does. The `max` avoids dividing by zero.
        const bool afraid = !chaos && MulDiv(reserve, 100, std::max(robot->iFluxDebutCombat, 1)) < threshold;
        // Three times in four a frightened robot that can pay defends; otherwise it falls through
        // to leaving, as the attack is closed to it.
        if (afraid && affords(defenceCost) && (Rand() & 3) != 0) {
            AimPower(move, PouvDefenseDivine, CibleSoi, *robot, robot->cRang, *robot);
            reserve -= *defenceCost;
        } else if (!afraid && (chaos || affords(attackCost))) {
            AimPower(move, PouvFluxDivin, CibleDieu, *opponent, -1, *robot);
            reserve = SatSub(reserve, attackCost.value_or(0));
        } else {
            // The loop goes on, but whatever it adds after this stays unplayed, since either
            // choice ends the round.
            move.cClasse = Rand() % 100 < surrenderChance ? ActionReddition : ActionRetraite;
        }
        ifnAjouteAction(moves, move, bPartieReseau ? Journal::Non : Journal::Oui);
    }
}

ResultatCombat ifnCombatRobots(int iIdDieuA, int iIdDieuB, const RecordList<Action>& movesA,
                               RecordList<Combat>& log, Partie& partie) {
    RecordList<Action> movesB;
    // Planned before the round, so the robot judges by the flux that it has at its start.
    fnCoupsCombatRobot(iIdDieuB, iIdDieuA, movesB, partie);
    fnLibereListeCombat(log);
    return ifnResoudCombat(iIdDieuA, iIdDieuB, movesA, movesB, log, partie);
}

}  // namespace vanteris
