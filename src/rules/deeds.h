#pragma once

// What a player does to the world without a power's effect. In a network game each turn's results replace the
// world, so a screen that changed these fields by hand would see its change undone. Each function here makes
// the change, charges it, and tells the host.

namespace vanteris {

struct Action;
struct Bulle;
struct Dieu;
struct Objet;
struct Partie;

// Only tells the host: the shop and the wizard have charged already. The wizard's purchases must come after
// the god's creation.
void RecordPurchase(const Dieu& dieu, int power);

// Adds an article to the credo, or takes it out. Nothing changes while the credo is locked.
void ChangeCredo(Dieu& dieu, int key, bool adopted);
// Free of charge.
Objet& CreateObject(Dieu& dieu, int number);
// At its `ObjectPrice`.
void PutPowerOnObject(Dieu& dieu, const Objet& objet, int power);
// Sets `iNrjImpos` of one of the god's bubbles.
void ImposeEnergy(Dieu& dieu, const Bulle& bulle, int percentage);
// For passing a barrier.
void PayToll(Dieu& dieu, int cost);
// The holy places have been seen; `cInfoCredoModifiable` takes the given value.
void VisitHolyPlaces(Dieu& dieu, int cInfoCredoModifiable);
void MeetGod(Dieu& dieu, int iIdAutre);

// What a special node costs on top of the power that creates it.
constexpr int SpecialNodeFee = 200;

// The host's side of the above, and of a surrender. The action may come from a peer; one of any other class
// changes nothing.
void ApplyDeed(Dieu& dieu, const Action& deed, Partie& partie);

}  // namespace vanteris
