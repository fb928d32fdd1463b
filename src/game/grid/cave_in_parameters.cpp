/*
 * Ties each cave-in setting to the name it is described under. The strings are separate from the
 * members, so renaming one doesn't rename the other, and a new setting needs its own line in
 * Describe.
 */
#include "game/grid/cave_in_parameters.h"

namespace Tarnwick {

void CaveInParameters::Describe(Description<CaveInParameters>& self) {
    self.Field("caveInsMax", &CaveInParameters::caveInsMax);
    self.Field("warnAtTreshold", &CaveInParameters::warnAtTreshold);
    self.Field("caveInThreshold", &CaveInParameters::caveInThreshold);
    self.Field("caveInDelayStart", &CaveInParameters::caveInDelayStart);
    self.Field("timeBetweenDrops", &CaveInParameters::timeBetweenDrops);
    self.Field("pauseAfterCaveIn", &CaveInParameters::pauseAfterCaveIn);
    self.Field("timeBetweenCaveIns", &CaveInParameters::timeBetweenCaveIns);
    self.Field("shakeCaveInWarning", &CaveInParameters::shakeCaveInWarning);
    self.Field("shakeCaveInStart", &CaveInParameters::shakeCaveInStart);
    self.Field("shakeCaveInImpact", &CaveInParameters::shakeCaveInImpact);
    self.Field("warningDustHeight", &CaveInParameters::warningDustHeight);
}

}  // namespace Tarnwick

// Explicit instantiation creates the members of Registered for this type here, though nothing else
// in the file uses them. The program may do so only once.
template class Registered<Tarnwick::CaveInParameters>;
