#pragma once

namespace vask {

/// What a kill's pet experience is multiplied by for a slotted pet of that attribute. One that is not out on the field
/// gains nothing without the material that rewards rest.
double PetExpShare(int attribute, bool isOut);

}  // namespace vask
