#include "dialog/DialogContainer.h"

namespace dialog {

std::shared_ptr<DialogContainer> DialogContainer::create(int dialogNumber, const std::string& dialogFile) {
    auto container = std::make_shared<DialogContainer>();
    container->construct(dialogNumber, dialogFile);
    return container;
}

void DialogContainer::construct(int number, const std::string& file) {
    dialogNumber = number;
    dialogFile = file;
    Entity::construct();
}

CORE_FIELDS(DialogContainer, dialogNumber, dialogFile)

}  // namespace dialog
