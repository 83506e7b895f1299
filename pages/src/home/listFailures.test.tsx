import { act, type ReactNode } from "react";
import { createRoot } from "react-dom/client";
import { expect, test, vi } from "vitest";
import EpisodePage from "../episode/EpisodePage";
import { offlineStore } from "../player/offline";
import { queueStore } from "../player/queue";
import ShowPage from "../shows/ShowPage";
import { appStore } from "../state/appStore";
import { deferred } from "../testing/deferred";
import { installFakeShell } from "../testing/fakeShell";
import { anEpisode, aShow } from "../testing/records";
import DownloadsPage from "./DownloadsPage";
import { HomePage } from "./HomePage";
import NextUpPage from "./NextUpPage";

vi.stubGlobal("IS_REACT_ACT_ENVIRONMENT", true);
const shell = installFakeShell();

const episode = anEpisode({ title: "Came back" });

interface List {
  view: () => ReactNode;
  /** The command whose failure the view lists nothing for. */
  command: string;
  answer: unknown;
  prepare?: () => void;
}

const lists: Record<string, List> = {
  "the home's latest episodes": { view: () => <HomePage />, command: "list_episodes", answer: [episode] },
  "a show's episodes": { view: () => <ShowPage id="show" />, command: "list_episodes", answer: [episode] },
  "the episodes played last": { view: () => <NextUpPage />, command: "recent_episodes", answer: [episode] },
  "the favourites": {
    view: () => <NextUpPage />,
    command: "get_episode",
    answer: episode,
    prepare: () => queueStore.setState({ favorites: [{ id: episode.id, at: 1 }] }),
  },
  "the downloads": {
    view: () => <DownloadsPage />,
    command: "get_episode",
    answer: episode,
    prepare: () =>
      offlineStore.setState({
        saved: { [episode.id]: { episodeId: episode.id, path: "/copy", bytes: 1, savedAt: 1 } },
      }),
  },
};

async function draw(view: ReactNode) {
  const place = document.createElement("div");
  const root = createRoot(place);
  await act(async () => root.render(view));
  const button = (text: string) =>
    Array.from(place.querySelectorAll("button")).find((each) => each.textContent === text);
  return { place, button, unmount: () => act(async () => root.unmount()) };
}

const failWith = (text: string) => () => {
  throw new Error(text);
};

test.for(Object.entries(lists))(
  "a failed load of %s stops its skeletons, says what went wrong and can be tried again",
  async ([, { view, command, answer, prepare }]) => {
    appStore.setState({ shows: [aShow()] });
    // What the episodes shown also ask for.
    for (const command of ["shared_exists", "translate_texts"]) shell.answer(command, () => []);
    prepare?.();
    shell.answer(command, failWith("网络不通"));
    const { place, button, unmount } = await draw(view());
    expect(place.querySelector(".skeleton")).toBeNull();
    expect(place.querySelector(".empty-state")?.textContent).toContain("这里出了点问题网络不通");

    shell.answer(command, () => answer);
    await act(async () => button("重试")?.click());
    expect(place.textContent).toContain("Came back");
    expect(place.textContent).not.toContain("这里出了点问题");
    await unmount();
  },
);

test("an episode that fails to open says why instead of pulsing, and asks again when told", async () => {
  shell.answer("get_episode", failWith("数据库出错"));
  const { place, button, unmount } = await draw(<EpisodePage id={episode.id} />);
  expect(place.querySelector(".skeleton")).toBeNull();
  expect(place.querySelector(".empty-state")?.textContent).toContain("这里出了点问题数据库出错");

  const answer = deferred<null>();
  shell.answer("get_episode", () => answer.promise);
  await act(async () => button("重试")?.click());
  expect(shell.callsOf("get_episode")).toHaveLength(2);
  expect(place.querySelector(".skeleton")).not.toBeNull();
  await unmount();
});
