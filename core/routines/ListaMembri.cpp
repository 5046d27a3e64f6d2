#include "ListaMembri.h"

#include "platform/ui/Prompts.h"

namespace core {

bool IsArrayMembriDim(const ListaMembri& lista)
{
    return !lista.empty();
}

bool ExistaMembrii(const ListaMembri& lista)
{
    return IsArrayMembriDim(lista);
}

int16_t ArrayMembriCount(const ListaMembri& lista)
{
    return static_cast<int16_t>(lista.size());
}

bool ArrayMembriRemoveAt(ListaMembri& lista, uint8_t index)
{
    if (index >= lista.size()) {
        // The common error box, with the number and text of a subscript out of range.
        ui::message(QStringLiteral("9 Subscript out of range Tarvolin"));
        return false;
    }
    lista.erase(lista.begin() + index);
    return true;
}

void ArrayMembriErase(ListaMembri& lista)
{
    lista.clear();
}

bool ExistaAdeverinte(const ListaAdeverinte& lista)
{
    return !lista.empty();
}

}  // namespace core
