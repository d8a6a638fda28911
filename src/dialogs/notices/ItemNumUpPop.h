#pragma once

#include "dialogs/notices/NoticePop.h"
#include "runtime/display/TextField.h"

namespace lunvasso {

/// Tells how many items the grown forest has room for.
class ItemNumUpPop : public NoticePop {
public:
    ItemNumUpPop(Main& root, DialogHost& host) : NoticePop("ItemNumUpPop", root, host) {}

    void _open() override;

private:
    TextField& _text = _in.child<TextField>("_text");
    const std::string template_ = _text.text();
};

} // namespace lunvasso
