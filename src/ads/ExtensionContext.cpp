/*
 * Puts one guarded call between the game and a device extension. The flag, text and answer methods
 * all go through call, which turns a missing extension or an ExtensionError into a failure text.
 * They differ in what they make of that Result.
 */
#include "ads/ExtensionContext.h"

#include "runtime/Runtime.h"
#include "runtime/Settings.h"
#include "runtime/machine/Graphics.h"
#include "runtime/machine/Services.h"

namespace lunvasso {
namespace {

std::string textOf(const Value& value)
{
    const auto* text = value.get<std::string>();
    return text ? *text : std::string();
}

} // namespace

ExtensionContext::ExtensionContext(std::string_view idSetting)
    : extension_(runtime().services().openExtension(machine().settings.text(idSetting)))
{
}

bool ExtensionContext::flag(const std::string& function, const Arguments& arguments)
{
    // Compares with a boolean true, so a text such as "true" does not count.
    return call(function, arguments).value == Value(true);
}

std::string ExtensionContext::text(const std::string& function, const Arguments& arguments)
{
    return textOf(call(function, arguments).value);
}

std::string ExtensionContext::answer(const std::string& function, const Arguments& arguments)
{
    const Result result = call(function, arguments);
    // A failure's message comes back like an ordinary answer, so callers cannot tell them apart.
    // An answer that is not text becomes empty.
    return result.failure.value_or(textOf(result.value));
}

Subscription ExtensionContext::onStatus(StatusHandler handler)
{
    // Without an extension the caller gets an empty subscription, which it can store as usual.
    return extension_ ? extension_->status.subscribe(std::move(handler)) : Subscription();
}

Value ExtensionContext::png(const ImagePtr& picture)
{
    try {
        return picture ? Value(machine().graphics.encodePng(*picture)) : Value(Value::Null());
    } catch (const std::exception&) {
        return Value::Null();
    }
}

ExtensionContext::Result ExtensionContext::call(const std::string& function,
                                                const Arguments& arguments)
{
    if (!extension_)
        return {.failure = "the extension is missing"};
    try {
        return {.value = extension_->call(function, arguments)};
    } catch (const ExtensionError& error) {
        return {.failure = error.what()};
    }
}

} // namespace lunvasso
