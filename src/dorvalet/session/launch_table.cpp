#include "launch_table.h"

static thread_local LAUNCH launches[MAX_WINDOWS];
static thread_local int16_t launchCount;

void ClearLaunches()
{
    launchCount = 0;
}

int16_t AddLaunch(HINSTANCE instance, DWORD startedAt)
{
    if (launchCount == MAX_WINDOWS) return -1;
    launches[launchCount].instance = instance;
    launches[launchCount].startedAt = startedAt;
    return launchCount++;
}

const LAUNCH* GetLaunch(int16_t number)
{
    return number >= 0 && number < launchCount ? &launches[number] : NULL;
}

HWND FindWindowOfLaunch(int16_t number, const char* path)
{
    const LAUNCH* launch = GetLaunch(number);
    if (launch == NULL) return 0;
    return FindWindowOfInstances(path, &launch->instance, 1);
}
