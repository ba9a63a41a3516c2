-- Web-service requests that wait for a resend; bodies keep no password.
CREATE TABLE IF NOT EXISTS PendingRequest (
    service TEXT NOT NULL,
    timestamp TEXT NOT NULL,
    data TEXT NOT NULL
);
-- The endpoint and customer a request was made for; it is resent only there and as them.
-- Kept apart so that files of older builds open unchanged.
CREATE TABLE IF NOT EXISTS PendingRequestOrigin (
    request INTEGER PRIMARY KEY,
    endpoint TEXT NOT NULL,
    customerId TEXT NOT NULL
);
-- When a request was queued and how often its resend failed; one that keeps failing, or
-- waits too long, is given up.
CREATE TABLE IF NOT EXISTS PendingRequestAttempt (
    request INTEGER PRIMARY KEY,
    attempts INTEGER NOT NULL,
    queued TEXT NOT NULL
);
-- Requests that document something not done yet (a parameter change not yet in the control
-- unit): they wait, unsent, until their hold is released, and go with it when it is dropped.
CREATE TABLE IF NOT EXISTS PendingRequestHold (
    request INTEGER PRIMARY KEY,
    hold TEXT NOT NULL
);
-- Requests whose resend the service refused (an HTTP 4xx, a refusal in its answer) or that
-- never got through: they wait, unsent and held, until the user sends them again or drops
-- them. The answer keeps the service's words.
CREATE TABLE IF NOT EXISTS PendingRequestRefusal (
    request INTEGER PRIMARY KEY,
    status INTEGER NOT NULL,
    answer TEXT NOT NULL
);
