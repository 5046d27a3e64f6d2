// Plugs the member, incomes, dwelling and goods dialogs into the application editor's commands.
#pragma once

namespace application {

// Each command of the editor then opens its dialog modally on the editor's state.
void InstaleazaDialoguriCerere();

}  // namespace application
