/*
 * Implements the float ring declared in Queue.h. removedQueue writes at rear and then advances it,
 * so once the ring has wrapped, rear indexes the oldest sample, read by GetFront, while GetRear
 * reads the newest. Add and Delete share rear and front with the ring methods, so mixing both
 * styles on one object changes what GetFront and GetRear return.
 */
#include "util/Queue.h"

#include <iostream>

Queue::Queue() : capacity(9), data(9, 0.0f) {}

// A capacity below one would leave nothing to average and a modulo by zero; one slot is the least.
Queue::Queue(int n) : capacity(n > 0 ? n : 1), data(static_cast<size_t>(n > 0 ? n : 1), 0.0f) {}

void Queue::removedQueue(float x)
{
    // No fullness check: after capacity calls, the oldest sample is overwritten.
    data[rear] = x;
    rear = (rear + 1) % capacity;
}

float Queue::AvrageQueue() const
{
    float sum = 0;
    for (float v : data)
        sum += v;
    // Divides by capacity, not by the number of samples written.
    return sum / capacity;
}

void Queue::Clean()
{
    for (float& v : data)
        v = 0;
}

float Queue::GetFront() const { return data[rear]; }

// When rear is 0, the newest sample sits in the last slot.
float Queue::GetRear() const { return data[rear == 0 ? capacity - 1 : rear - 1]; }

void Queue::Add(float x)
{
    rear = (rear + 1) % capacity;
    if (rear == front) {
        std::cout << "The Queue is full" << std::endl;
        std::cout << "Please delete some data from the Queue " << std::endl;
        return;
    }
    data[rear] = x;
}

float Queue::Delete()
{
    front = (front + 1) % capacity;
    if (rear == front) {
        std::cout << "The Queue is empty" << std::endl;
        std::cout << "Please add some data ro the Queue " << std::endl;
        return -1;
    }
    return data[front];
}

bool Queue::isEmpty() const { return rear == front; }
bool Queue::isFull() const { return rear == front; }

float Queue::MaxQueue() const
{
    float m = data[0];
    for (float v : data)
        if (v > m)
            m = v;
    return m;
}

float Queue::MinQuue() const
{
    float m = data[0];
    for (float v : data)
        if (v < m)
            m = v;
    return m;
}

void Queue::printArray() const
{
    int n = capacity < 9 ? capacity : 9;
    for (int i = 0; i < n; ++i)
        std::cout << data[i] << "\t";
}
