#pragma once

#include "engine/storage/IStoredText.h"

#include <string>

namespace Tarnwick::Engine {

// A persistent store's text in one item of the page's local storage (web builds only). Setting
// an item replaces it whole, so a write is never half done. Local storage can be missing (no
// browser), refused (privacy settings) or full (its quota): each call catches what the browser
// throws and reports its message instead.
class BrowserLocalStorage final : public IStoredText {
public:
    explicit BrowserLocalStorage(std::string item);

    const std::string& Name() const override { return _item; }
    std::string Describe(const std::string& name) const override;
    ReadResult Read(std::string& text, std::string& error) override;
    bool Write(const std::string& text, std::string& error) override;
    bool IsFree(const std::string& name) const override;
    bool MoveTo(const std::string& to, std::string& error) override;

private:
    std::string _item;
};

} // namespace Tarnwick::Engine
