#ifndef UTIL_TIMER_H
#define UTIL_TIMER_H

// Counts calls against a limit; durations in this program are counted in cycles.
class Timer
{
public:
    int counter = 0;
    int limitTime = 0;

    Timer() = default;
    explicit Timer(int n) : limitTime(n) {}

    void SetLimitTime(int n) { limitTime = n; }
    void ClearLimitTime() { limitTime = 0; }
    int GetLimitTime() const { return limitTime; }
    void ClearCounter() { counter = 0; }
    bool IsTimeOut() { return ++counter > limitTime; }
};

#endif
