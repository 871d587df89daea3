/*
 * Decodes PNG pictures on worker threads and hands each over as a bitmap. A ticket is a shared job
 * that goes from queued to running to done to taken, its state changed only under the pool's
 * mutex, while the decoding itself runs without the lock. Workers take jobs from the front of the
 * queue; take() waits for a running job but decodes one still queued on the calling thread. The
 * bitmap is put together only in take(), from the pixels, cover and texture memory the job has
 * gathered.
 */
#include "platform/PictureDecoder.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "platform/BitmapData.h"
#include "platform/CoverGrid.h"
#include "platform/TextureMemory.h"

namespace platform {

struct PictureDecoder::Job {
    // The order matters: done() compares with >=, so a taken job counts as done too.
    enum class State { QUEUED, RUNNING, DONE, TAKEN };
    std::string path;
    // Null for a job that reads its path instead; decode() chooses by this.
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    PixelStep step;
    bool texture = false;         // its texture's memory is made ready beside it
    State state = State::QUEUED;  // guarded by the pool's mutex
    // Written by whoever runs the job, read once it is done.
    BitmapData::Pixels pixels;
    int width = 0, height = 0;
    bool decoded = false;
    std::string error;
    std::shared_ptr<CoverGrid> cover;
    std::unique_ptr<TextureMemory> textureMemory;
};

namespace {

using Job = PictureDecoder::Job;

struct Pool {
    std::mutex mutex;
    std::condition_variable work;      // a job was queued, or the workers are to stop
    std::condition_variable finished;  // a job is done
    std::deque<PictureDecoder::Ticket> queue;
    std::vector<std::thread> workers;
    bool stopping = false;

    ~Pool() { stop(); }

    // Running jobs are finished before their workers leave, so this blocks until then; queued ones
    // are dropped from the queue but stay QUEUED, and take() can still decode them. The mutex is
    // released before the joins because workers need it to wake and to mark their job done.
    void stop() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        work.notify_all();
        for (auto& w : workers) w.join();
        workers.clear();
        std::lock_guard lock(mutex);
        queue.clear();
        // Lets the next queue() start new workers, which would otherwise leave at once.
        stopping = false;
    }
};

Pool& pool() {
    static Pool p;
    return p;
}

// The job's whole work, on whichever thread runs it, holding no lock: it touches only the job.
void decode(Job& job) {
    std::vector<std::uint8_t> read;
    const std::vector<std::uint8_t>* bytes = job.bytes.get();
    if (!bytes) {
        std::ifstream in(job.path, std::ios::binary);
        if (!in) {
            job.error = "cannot load image " + job.path + ": no such file";
            return;
        }
        read.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        bytes = &read;
    }
    if (!BitmapData::decodePngPixels(bytes->data(), bytes->size(), job.pixels, job.width, job.height, job.error)) {
        // Only jobs from a file have a path to name; for bytes the decoder's message stands alone.
        if (!job.path.empty()) job.error = "cannot load image " + job.path + ": " + job.error;
        return;
    }
    job.decoded = true;
    // The cover is worked out from the pixels as decoded, before the caller's step is given them.
    job.cover = CoverGrid::of(job.pixels.data(), job.width, job.height);
    if (job.step) job.step(job.pixels.data(), job.width, job.height);
    if (job.texture) job.textureMemory = TextureMemory::prepare(job.width, job.height);
}

void work() {
    Pool& p = pool();
    std::unique_lock lock(p.mutex);
    for (;;) {
        p.work.wait(lock, [&] { return p.stopping || !p.queue.empty(); });
        // Checked before the queue is looked at, so stopping does not wait for the jobs still in
        // it.
        if (p.stopping) return;
        // The worker's own share of the job keeps it alive even if the caller drops its ticket
        // meanwhile.
        const PictureDecoder::Ticket job = std::move(p.queue.front());
        p.queue.pop_front();
        job->state = Job::State::RUNNING;
        lock.unlock();
        decode(*job);
        lock.lock();
        job->state = Job::State::DONE;
        p.finished.notify_all();
    }
}

PictureDecoder::Ticket queue(PictureDecoder::Ticket job) {
    Pool& p = pool();
    {
        std::lock_guard lock(p.mutex);
        // Workers start with the first job, or the first after a stop. Holding the mutex keeps two
        // callers from both starting them.
        if (p.workers.empty()) {
            const unsigned cores = std::thread::hardware_concurrency();
            // One core is left to the rest of the program: 4 cores give 3 workers, if MOST_WORKERS
            // allows. A count of 0, meaning unknown, gives 1.
            const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, PictureDecoder::MOST_WORKERS);
            for (unsigned i = 0; i < count; ++i) p.workers.emplace_back(work);
        }
        p.queue.push_back(job);
    }
    p.work.notify_one();
    return job;
}

}  // namespace

PictureDecoder::Ticket PictureDecoder::decodeFile(std::string path, PixelStep step, bool texture) {
    auto job = std::make_shared<Job>();
    job->path = std::move(path);
    job->step = std::move(step);
    job->texture = texture && TextureMemory::wanted();
    return queue(std::move(job));
}

PictureDecoder::Ticket PictureDecoder::decodeBytes(std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                                                   PixelStep step, bool texture) {
    auto job = std::make_shared<Job>();
    job->bytes = std::move(bytes);
    job->step = std::move(step);
    job->texture = texture && TextureMemory::wanted();
    return queue(std::move(job));
}

bool PictureDecoder::done(const Ticket& ticket) {
    std::lock_guard lock(pool().mutex);
    return ticket && ticket->state >= Job::State::DONE;
}

void PictureDecoder::hurry(const Ticket& ticket) {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    const auto it = std::find(p.queue.begin(), p.queue.end(), ticket);
    // Not in the queue means already started, finished or dropped; at the front there is nothing
    // to gain.
    if (it == p.queue.end() || it == p.queue.begin()) return;
    p.queue.erase(it);
    p.queue.push_front(ticket);
}

std::shared_ptr<BitmapData> PictureDecoder::take(const Ticket& ticket) {
    if (!ticket) return nullptr;
    Pool& p = pool();
    std::unique_lock lock(p.mutex);
    // The pixels were moved out by the first take, so a later one gets null.
    if (ticket->state == Job::State::TAKEN) return nullptr;
    if (ticket->state == Job::State::QUEUED) {
        // No worker has it yet: it is decoded here rather than waited for behind the others.
        std::erase(p.queue, ticket);
        // Leaving the queue and becoming RUNNING happen under one lock, so no worker can pick the
        // job up as well.
        ticket->state = Job::State::RUNNING;
        lock.unlock();
        decode(*ticket);
        lock.lock();
    } else {
        p.finished.wait(lock, [&] { return ticket->state != Job::State::RUNNING; });
    }
    ticket->state = Job::State::TAKEN;
    lock.unlock();
    // A failed decode still yields noPicture()'s result, made with the job's error, rather than
    // the null of a missing or used ticket.
    if (!ticket->decoded) return BitmapData::noPicture(ticket->error);
    auto bitmap = BitmapData::adopt(ticket->width, ticket->height, std::move(ticket->pixels));
    bitmap->setCover(std::move(ticket->cover));
    bitmap->setTextureMemory(std::move(ticket->textureMemory));
    return bitmap;
}

// Returns once the workers have ended; a later decode starts them again.
void PictureDecoder::reset() { pool().stop(); }

}  // namespace platform
