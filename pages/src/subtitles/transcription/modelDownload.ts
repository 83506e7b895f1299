import { createStore, useStore } from "zustand";
import { api } from "../../bridge/api";
import { errorMessage, errorText, ignore, isCancellation } from "../../bridge/errors";
import { type Events, listenDuring } from "../../bridge/events";
import type { AsrModelInfo } from "../../bridge/records";
import { translate } from "../../i18n/translate";
import { notify } from "../../state/toast";

export type ModelProgress = Events["model-download"];

// For the whole page: a download goes on, and is shown, after the view that started it has gone.
export const modelStore = createStore<{
  /** The recognition models; empty until `reloadModels` has answered. */
  models: AsrModelInfo[];
  downloading: ModelProgress | null;
}>(() => ({ models: [], downloading: null }));

export const useModels = () => useStore(modelStore);

export const reloadModels = () => api.asrModels().then((models) => modelStore.setState({ models }), ignore);

export const downloadedShare = ({ received, total }: ModelProgress) => (total ? received / total : 0);

export const modelBytes = ({ sizeMb }: AsrModelInfo) => sizeMb * 2 ** 20;

function download(id: string, mirrorFirst: boolean) {
  modelStore.setState({ downloading: { id, received: 0, total: null } });
  return listenDuring(
    "model-download",
    (downloading) => modelStore.setState({ downloading }),
    () => api.downloadModel(id, mirrorFirst),
  );
}

export const modelDownload = {
  /** Whether the model arrived. A failure is shown here. */
  async start(id: string): Promise<boolean> {
    try {
      await download(id, true).catch((error) =>
        isCancellation(errorText(error)) ? Promise.reject(error) : download(id, false),
      );
      await reloadModels();
      return true;
    } catch (error) {
      if (!isCancellation(errorText(error))) notify(translate("模型下载失败：{error}", { error: errorMessage(error) }));
      return false;
    } finally {
      modelStore.setState({ downloading: null });
    }
  },

  cancel: (id: string) => api.cancelJob(`model:${id}`).catch(ignore),
};
