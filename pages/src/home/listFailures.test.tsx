import { act, type ReactNode } from "react";
import { createRoot } from "react-dom/client";
import { expect, test, vi } from "vitest";
import { offlineStore } from "../player/offline";
import { queueStore } from "../player/queue";
import ShowPage from "../shows/ShowPage";
import { appStore } from "../state/appStore";
import { installFakeShell } from "../testing/fakeShell";
import { anEpisode, aShow } from "../testing/records";
import DownloadsPage from "./DownloadsPage";
import { HomePage } from "./HomePage";
import { homeStore } from "./homeStore";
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
  "the home's latest episodes": {
    view: () => <HomePage />,
    command: "list_episodes",
    answer: [episode],
    prepare: () => homeStore.setState(homeStore.getInitialState(), true),
  },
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

test.for(Object.entries(lists))(
  "a failed load of %s stops its skeletons, says what went wrong and can be tried again",
  async ([, { view, command, answer, prepare }]) => {
    appStore.setState({ shows: [aShow()] });
    // What the episodes shown also ask for.
    for (const command of ["shared_exists", "translate_texts"]) shell.answer(command, () => []);
    prepare?.();
    shell.answer(command, () => {
      throw new Error("网络不通");
    });
    const place = document.createElement("div");
    const root = createRoot(place);
    await act(async () => root.render(view()));
    expect(place.querySelector(".skeleton")).toBeNull();
    expect(place.querySelector(".empty-state")?.textContent).toContain("这里出了点问题网络不通");

    shell.answer(command, () => answer);
    const retry = Array.from(place.querySelectorAll("button")).find((button) => button.textContent === "重试");
    await act(async () => retry?.click());
    expect(place.textContent).toContain("Came back");
    expect(place.textContent).not.toContain("这里出了点问题");
    await act(async () => root.unmount());
  },
);
