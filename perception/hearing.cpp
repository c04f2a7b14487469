// Hear items, the decoding of the fixed-position team message, and the choice
// of the vanguard by vision.
#include <cmath>

#include "agent/agent.h"
#include "perception/messageprocessing.h"
#include "perception/parsemessage.h"

namespace {

// Character at a position of a heard text, or 0 past its end: heard texts may
// be cut short, and a field beyond the end is left as it is.
char at(const std::string& text, size_t i)
{
    return i < text.size() ? text[i] : '\0';
}

// A uniform number written as one character; anything but a digit reads as 0.
int digitValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Delay between the hearer's game time and the stamp "Tddd.dd" at positions
// 2 to 8 (position 6, the point, is not examined). False when the text ends
// before the stamp does.
bool stampDelay(const std::string& text, float gameTime, float& delay)
{
    if (text.size() < 9)
        return false;
    const int whole = (text[3] - '0') * 100 + (text[4] - '0') * 10 + (text[5] - '0');
    const float stamp = static_cast<float>(whole + (text[7] - '0') * 0.1 + (text[8] - '0') * 0.01);
    delay = gameTime - stamp;
    return true;
}

bool isLongDelay(float delay)
{
    return delay >= 0.048 && delay <= 0.061;
}

bool isFresh(float delay)
{
    return delay > 0.02 && delay < 0.04;
}

// Number of blank-separated words up to the ")" that closes a hear item: the
// older form carries three (time, direction or "self", text), servers that
// label messages put the speaker's team name before them.
int hearItemWords(int pos, const std::string& message)
{
    const size_t length = message.size();
    size_t i = static_cast<size_t>(pos);
    int words = 0;
    while (i < length && message[i] != ')') {
        if (message[i] == ' ') {
            ++i;
            continue;
        }
        ++words;
        while (i < length && message[i] != ' ' && message[i] != ')')
            ++i;
    }
    return words;
}

} // namespace

void ParseMessage::setHear(int& pos, const std::string& message, std::string& currentWord)
{
    const int length = static_cast<int>(message.size());
    bool fromTeammate = true;
    if (hearItemWords(pos, message) >= 4) {
        // Read the label as a whole word: team names may contain digits.
        while (pos < length && message[pos] == ' ')
            ++pos;
        const int start = pos;
        while (pos < length && message[pos] != ' ' && message[pos] != ')')
            ++pos;
        fromTeammate = message.compare(start, pos - start, agent.GetTeamName()) == 0;
    }

    const float hearTime = getNum(pos, message);
    if (pos + 1 < length && message[pos + 1] == 's') {
        getWord(pos, message); // "self"
        currentWord = getWord(pos, message);
        if (fromTeammate)
            ParseMyHearInfo(currentWord);
        return;
    }
    HearingSense heard;
    heard.hearTime = hearTime;
    heard.direction = FloatText(getNum(pos, message));
    heard.message = getWord(pos, message);
    if (!fromTeammate)
        return; // another team's talk is not ours to decode
    heardMessages.push_back(heard);
    ParseHearInfo(heard.message);
}

void ParseMessage::applyHeardSlots(const std::string& text)
{
    struct Slot {
        char letter;
        size_t position;
        bool& stand;
        int& number;
    };
    const Slot slots[4] = {{'A', 11, positionAStand, positionANumber},
                           {'B', 13, positionBStand, positionBNumber},
                           {'C', 15, positionCStand, positionCNumber},
                           {'D', 17, positionDStand, positionDNumber}};
    for (const Slot& slot : slots) {
        if (at(text, slot.position) != slot.letter || slot.position + 1 >= text.size())
            continue;
        const char value = text[slot.position + 1];
        if (value == 'N') {
            slot.stand = false;
        } else {
            slot.number = digitValue(value);
            slot.stand = true;
        }
    }
    const char flag = at(text, 19);
    if (flag == 'Y')
        canTurnToOpponentGoal = true;
    else if (flag == 'N')
        canTurnToOpponentGoal = false;
}

void ParseMessage::ParseHearInfo(std::string text)
{
    ++vanguardStandHearCount;
    ++hearCount;
    float delay = 0;
    if (at(text, 0) == 's' && at(text, 2) == 'T' && stampDelay(text, gameTime, delay)) {
        longHearDelay = isLongDelay(delay);
        const char role = at(text, 9);
        const char state = at(text, 10);
        if (role == 'V') {
            vanguardNumber = digitValue(text[1]);
            if (state == 'D') {
                vanguardFallDown = true;
            } else if (state == 'S' && isFresh(delay)) {
                vanguardNumberByHear = digitValue(text[1]);
                vanguardFallDown = false;
                vanguardStand = true;
                vanguardStandHearCount = 0;
                applyHeardSlots(text);
            }
        } else if (role == 'G' && state == 'S' && isFresh(delay)) {
            applyHeardSlots(text);
        }
    }
    if (vanguardStandHearCount > 100) {
        vanguardStand = false;
        vanguardStandHearCount = 0;
    }
    if (hearCount > 100) {
        viceVanguard1Stand = false;
        hearCount = 0;
    }
    if (++hearIndex > 19)
        hearIndex = 0;
}

void ParseMessage::ParseMyHearInfo(std::string text)
{
    float delay = 0;
    if (at(text, 0) == 's' && at(text, 2) == 'T' && stampDelay(text, gameTime, delay))
        longHearDelay = isLongDelay(delay);
}

bool ParseMessage::ParsevanguardNum()
{
    const VisionSense ball = GetVisionPolarCoordinate(VO_BALL);
    float best = 100.0f;
    for (const auto& entry : teammateVisionMap) {
        const VisionSense& head = entry.second.head;
        const float angle = std::fabs(ball.theta - head.theta);
        const float squares = ball.distance * ball.distance + head.distance * head.distance;
        const double root =
            squares - 2 * ball.distance * head.distance * std::cos(angle * 0.017453289);
        const float distance = static_cast<float>(std::sqrt(root > 0 ? root : 0.0));
        if (distance < best) {
            best = distance;
            vanguardNumber = entry.second.number;
        }
    }
    return visionSenseMap.find(VO_BALL) != visionSenseMap.end();
}
