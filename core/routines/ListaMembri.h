// Routines on the list of members of the application being edited and on a member's list of
// supporting documents.
#pragma once

#include "Membru.h"

#include <cstdint>

namespace core {

// True when the list has at least one element.
bool IsArrayMembriDim(const ListaMembri& lista);
bool ExistaMembrii(const ListaMembri& lista);
int16_t ArrayMembriCount(const ListaMembri& lista);
// Removes the element at `index`, keeping the order of the others. An index outside the list
// shows the common error box and gives false, leaving the list unchanged.
bool ArrayMembriRemoveAt(ListaMembri& lista, uint8_t index);
void ArrayMembriErase(ListaMembri& lista);
bool ExistaAdeverinte(const ListaAdeverinte& lista);

}  // namespace core
