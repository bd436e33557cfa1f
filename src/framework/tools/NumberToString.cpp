/*
 * Turns integers into text in two ways: an instance looks numbers up in a table filled by its
 * constructor, while the static functions work on single decimal digits or fall back to
 * std::to_string. IntToChar and GetStrings divide by 10 repeatedly, from the units upwards, and
 * stop at the space the caller gave, so high digits are the ones lost.
 */
#include "framework/tools/NumberToString.h"

#include "engine/log/DebugLog.h"

#include <cstddef>
#include <stdexcept>

namespace Tarnwick::Framework {

namespace {
// A static string outlives the call, so GetNumberToString can return it by reference.
const std::string& EmptyText()
{
    static const std::string empty;
    return empty;
}

std::string_view OrEmpty(const char* text)
{
    // Null is replaced here because a string_view must not be built from a null pointer.
    return text == nullptr ? std::string_view() : std::string_view(text);
}

bool FitsInBuffer(std::size_t bufferSize, int start, int length)
{
    // The start is compared before the unsigned subtraction so that it cannot wrap. In a buffer of
    // 8, start 6 with length 3 fails because 3 exceeds 8 - 6 = 2.
    return start >= 0 && length >= 0 && static_cast<std::size_t>(start) <= bufferSize &&
           static_cast<std::size_t>(length) <= bufferSize - static_cast<std::size_t>(start);
}
} // namespace

const std::array<std::string, 10> NumberToString::NUMBERS{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

NumberToString::NumberToString(int max, std::string_view prefix, std::string_view sufix) : max(max)
{
    if (max < 0) {
        throw std::invalid_argument("NumberToString: the largest cached number must be 0 or more, not " +
                                    std::to_string(max));
    }
    numbers.reserve(static_cast<std::size_t>(max) + 1);
    for (int i = 0; i <= max; ++i) {
        std::string text(prefix);
        text += std::to_string(i);
        text += sufix;
        numbers.push_back(std::move(text));
    }
}

NumberToString::NumberToString(int max, const char* prefix, const char* sufix)
    : NumberToString(max, OrEmpty(prefix), OrEmpty(sufix))
{
}

const std::string& NumberToString::GetNumberToString(int number) const
{
    if (number < 0 || number > max) {
        return EmptyText();
    }
    return numbers[static_cast<std::size_t>(number)];
}

int NumberToString::IntToChar(int value, std::span<char> charsBuffer, int start, int length)
{
    if (!FitsInBuffer(charsBuffer.size(), start, length)) {
        Engine::DebugLog::LogError("NumberToString::IntToChar: the range at " + std::to_string(start) + " of length " +
                                   std::to_string(length) + " does not lie inside the buffer of " +
                                   std::to_string(charsBuffer.size()) + " characters; nothing is written");
        return 0;
    }
    if (value < 0) {
        return 0;
    }
    // With start 2 and length 3, 1234 puts '4' at 4, '3' at 3 and '2' at 2; 7 gives "007".
    for (int position = start + length - 1; position >= start; --position) {
        charsBuffer[static_cast<std::size_t>(position)] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return length;
}

int NumberToString::GetStrings(int number, std::span<std::string_view> strings)
{
    if (number < 1) {
        return 0;
    }
    int written = 0;
    // 305 gives "5", "0", "3"; with room for two views it stops after "5", "0".
    for (; number > 0 && static_cast<std::size_t>(written) < strings.size(); number /= 10) {
        strings[static_cast<std::size_t>(written)] = NUMBERS[static_cast<std::size_t>(number % 10)];
        ++written;
    }
    return written;
}

std::string NumberToString::GetNumberString(int number)
{
    if (number >= 0 && number <= 9) {
        return NUMBERS[static_cast<std::size_t>(number)];
    }
    return std::to_string(number);
}

} // namespace Tarnwick::Framework
