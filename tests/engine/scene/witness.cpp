/*
 * Binds the names that content text may use for the fields of Witness and Stock, and for the Poke
 * operation, to their members.
 */
#include "engine/scene/witness.h"

namespace Engine {

void Witness::Describe(Description<Witness>& witness) {
    witness.Field("number", &Witness::number);
    witness.Field("partner", &Witness::partner);
    witness.Field("things", &Witness::things);
    witness.Field("onPoked", &Witness::onPoked);
    witness.Operation("Poke", &Witness::Poke);
}

void Stock::Describe(Description<Stock>& stock) {
    stock.Field("count", &Stock::count);
    stock.Field("lot", &Stock::lot);
}

void Witness::OnFrame() {
    // This comes before the note, so a hook abandoned in here leaves no "frame" behind.
    if (inFrame) inFrame();
    Note("frame");
}

}  // namespace Engine

template class Registered<Engine::Witness>;
template class Registered<Engine::Stock>;
