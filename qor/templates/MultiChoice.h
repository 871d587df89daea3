#pragma once
// A paged chooser: a column of rows, each a backing picture, over which a list of texts is
// offered as one set of radio buttons, a page of rows at a time, with a next-page and a
// previous-page button below the column when the list needs more than one page. Until the
// texts arrive it shows a busy sign at its centre. The chooser draws nothing itself; its
// position is the column's centre, and the rows, options, busy sign and page buttons are
// entities of the scene that it makes and removes.

#include <memory>
#include <string>
#include <vector>

#include "qor/game/Entity.h"

namespace qor::templates {

class MultiChoice : public game::Entity {
public:
    CORE_CLASS(MultiChoice, "qor.templates.MultiChoice", game::Entity)

    using EntityPtr = game::Entity::Ptr;

    static std::shared_ptr<MultiChoice> create();
    void construct();

    int choiceCount = 10;  // rows per page
    EntityPtr loadingIcon;
    std::vector<EntityPtr> optionBacking;
    std::vector<EntityPtr> options;
    std::vector<std::vector<EntityPtr>> optionsPages;
    EntityPtr next;
    EntityPtr last;
    int currentPage = 0;

    // Makes the backing rows and the busy sign; the owner calls it once, after placing the
    // chooser and giving it its layer.
    virtual void initialise();
    // The index of the chosen option, or -1 when none is.
    virtual int getSelected() const;
    virtual void recheckVisibility();
    // One option per text, in pages; the first is chosen.
    virtual void createOptions(const std::vector<std::string>& texts);
    virtual EntityPtr createLoadingIcon();
    void editorUpdate() override;
    void _remove() override;

private:
    EntityPtr makePageButton(const std::string& name, const std::string& picture, double x, double y);
    void showChosen();
};

}  // namespace qor::templates
