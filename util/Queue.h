#ifndef UTIL_QUEUE_H
#define UTIL_QUEUE_H

#include <vector>

// Fixed-capacity ring of float samples used as a moving window.
// Every slot starts at 0 and the mean always divides by the full capacity,
// so a young window is pulled towards 0 (fall detection relies on that).
class Queue
{
public:
    int capacity = 9;
    std::vector<float> data; // owned by value: copies are independent
    int front = 0;
    int rear = 0;

    Queue();
    explicit Queue(int n);

    void removedQueue(float x);
    float AvrageQueue() const;
    void Clean();
    float GetFront() const;
    float GetRear() const;

    // Plain queue operations kept beside the ring ones.
    void Add(float x);
    float Delete();
    bool isEmpty() const;
    bool isFull() const;
    float MaxQueue() const;
    float MinQuue() const;
    void printArray() const;
};

#endif
