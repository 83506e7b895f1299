import type { Texts } from "../tables";

// Questions, guides, the deep read and read-aloud.
export default {
  "{what}还差一个模型": [
    "{what} needs a model",
    "{what}にはモデルが必要です",
    "{what}還差一個模型",
  ],
  "推荐 DeepSeek，国内直连，一集约 ¥0.1。Key 只保存在本机。": [
    "We suggest DeepSeek: reachable from mainland China, about ¥0.1 an episode. Your key stays on this computer.",
    "おすすめは DeepSeek。中国本土から直接つながり、1 本あたり約 0.1 元です。キーはこのパソコンにだけ保存されます。",
    "推薦 DeepSeek，中國大陸可直連，一集約 ¥0.1。Key 只儲存在本機。",
  ],
  连接模型: ["Connect a model", "モデルに接続", "連接模型"],
  回到底部: ["Back to the bottom", "一番下へ", "回到底部"],
  "问点什么，Enter 发送，Shift+Enter 换行": [
    "Ask anything. Shift+Enter for a new line",
    "質問を入力（Enter で送信、Shift+Enter で改行）",
    "問點什麼，Enter 傳送，Shift+Enter 換行",
  ],
  字幕准备好后可以提问: [
    "You can ask once there are subtitles",
    "字幕の準備ができたら質問できます",
    "字幕準備好後可以提問",
  ],
  连接模型后可以提问: [
    "Connect a model to ask questions",
    "モデルに接続すると質問できます",
    "連接模型後可以提問",
  ],
  快捷提示词: ["Quick prompts", "クイックプロンプト", "快捷提示詞"],
  还没有快捷提示词: [
    "No quick prompts yet",
    "クイックプロンプトはまだありません",
    "還沒有快捷提示詞",
  ],
  管理提示词: ["Manage prompts", "プロンプトを管理", "管理提示詞"],
  "开始新对话，当前对话存进历史": [
    "Start a new chat and keep this one in the history",
    "新しい会話を始め、今の会話は履歴に保存します",
    "開始新對話，目前的對話存進歷史",
  ],
  新对话: ["New chat", "新しい会話", "新對話"],
  发送: ["Send", "送信", "傳送"],
  "回答由 AI 生成，可能有误，重要信息请回到原文核对": [
    "AI can be wrong. Check what matters against the source.",
    "AI の回答には誤りがあり得ます。重要な点は原文で確認してください",
    "回答由 AI 生成，可能有誤，重要資訊請回到原文核對",
  ],
  对话历史: ["Chat history", "会話の履歴", "對話歷史"],
  这一集的对话: [
    "Chats about this episode",
    "このエピソードの会話",
    "這一集的對話",
  ],
  "点「新对话」后，之前的对话会保存在这里": [
    "After “New chat”, earlier chats are kept here",
    "「新しい会話」を押すと、前の会話がここに残ります",
    "點「新對話」後，之前的對話會儲存在這裡",
  ],
  "复制当前对话为 Markdown": [
    "Copy this chat as Markdown",
    "この会話を Markdown でコピー",
    "複製目前的對話為 Markdown",
  ],
  空对话: ["Empty chat", "空の会話", "空對話"],
  "{n} 问": ["{n} asked", "質問 {n} 件", "{n} 問"],
  删除这段对话: ["Delete this chat", "この会話を削除", "刪除這段對話"],
  编辑后重新提问: [
    "Edit and ask again",
    "編集して質問し直す",
    "編輯後重新提問",
  ],
  "复制（带时间戳）": [
    "Copy (with timestamps)",
    "コピー（タイムスタンプ付き）",
    "複製（含時間戳）",
  ],
  更多复制方式: ["More ways to copy", "ほかのコピー方法", "更多複製方式"],
  "复制，保留时间戳": [
    "Copy with timestamps",
    "タイムスタンプ付きでコピー",
    "複製，保留時間戳",
  ],
  "复制，去掉时间戳": [
    "Copy without timestamps",
    "タイムスタンプなしでコピー",
    "複製，去掉時間戳",
  ],
  "复制为 Markdown，时间戳链到 YouTube": [
    "Copy as Markdown, with timestamps linked to YouTube",
    "Markdown でコピー（タイムスタンプは YouTube にリンク）",
    "複製為 Markdown，時間戳連到 YouTube",
  ],
  "复制为 Markdown，附出处": [
    "Copy as Markdown, with the source",
    "Markdown でコピー（出典付き）",
    "複製為 Markdown，附出處",
  ],
  重新回答: ["Answer again", "回答し直す", "重新回答"],
  "正在阅读文字稿…": [
    "Reading the transcript…",
    "文字起こしを読んでいます…",
    "正在閱讀文字稿…",
  ],
  删除这一问一答: [
    "Delete this question and its answer",
    "この質問と回答を削除",
    "刪除這一問一答",
  ],
  选择模型: ["Choose a model", "モデルを選択", "選擇模型"],
  "{name} · {model}（切换后从下一个问题开始生效）": [
    "{name} · {model} (a change applies from the next question)",
    "{name} · {model}（変更は次の質問から有効）",
    "{name} · {model}（切換後從下一個問題開始生效）",
  ],
  默认模型: ["Default model", "デフォルトのモデル", "預設模型"],
  添加或管理模型: [
    "Add or manage models",
    "モデルの追加と管理",
    "新增或管理模型",
  ],
  搜索模型: ["Search models", "モデルを検索", "搜尋模型"],
  没有匹配的模型: [
    "No matching models",
    "一致するモデルがありません",
    "沒有符合的模型",
  ],
  "先给结论，再展开": [
    "Conclusion first, then the detail",
    "結論を先に、詳細はあとで",
    "先給結論，再展開",
  ],
  "简洁，不说套话": [
    "Be brief, no filler",
    "簡潔に、前置きなしで",
    "簡潔，不說客套話",
  ],
  多用列表和表格: [
    "Prefer lists and tables",
    "リストや表を多めに",
    "多用清單和表格",
  ],
  术语保留英文原文: [
    "Keep terms in English",
    "用語は英語のまま",
    "術語保留英文原文",
  ],
  "讲给外行听，多打比方": [
    "Explain for a layperson, with analogies",
    "初心者向けに、たとえを多く",
    "講給外行聽，多打比方",
  ],
  问答设置: ["Q&A settings", "Q&A の設定", "問答設定"],
  全局指令: ["Standing instruction", "共通の指示", "全域指令"],
  启用: ["On", "有効", "啟用"],
  "例如：先给结论再展开；简洁，不说套话；术语保留英文原文。": [
    "For example: conclusion first; be brief, no filler; keep terms in English.",
    "例：結論を先に。簡潔に、前置きなしで。用語は英語のまま。",
    "例如：先給結論再展開；簡潔，不說客套話；術語保留英文原文。",
  ],
  "试试：": ["Try:", "例：", "試試："],
  "每次提问都会带上这段话，从下一个问题开始生效，已有回答不变。": [
    "This goes with every question from the next one on. Earlier answers stay as they are.",
    "次の質問から毎回この指示が添えられます。これまでの回答は変わりません。",
    "每次提問都會帶上這段話，從下一個問題開始生效，已有的回答不變。",
  ],
  "显示在问答里，点一下就发送": [
    "Shown in Q&A, sent with one click",
    "Q&A に表示され、クリックで送信できます",
    "顯示在問答裡，點一下就傳送",
  ],
  "还没有快捷提示词。": [
    "There are no quick prompts yet.",
    "クイックプロンプトはまだありません。",
    "還沒有快捷提示詞。",
  ],
  在问答里显示: ["Shown in Q&A", "Q&A に表示", "在問答裡顯示"],
  已隐藏: ["Hidden", "非表示", "已隱藏"],
  "显示「{title}」": ["Show “{title}”", "「{title}」を表示", "顯示「{title}」"],
  "最多保留 {n} 条快捷提示词": [
    "You can keep up to {n} quick prompts",
    "クイックプロンプトは {n} 件までです",
    "最多保留 {n} 則快捷提示詞",
  ],
  新建: ["New", "新規作成", "新增"],
  恢复内置提示词: [
    "Restore the built-in prompts",
    "内蔵のプロンプトに戻す",
    "恢復內建提示詞",
  ],
  名称: ["Name", "名前", "名稱"],
  "例如：嘉宾的成长经历": [
    "For example: The guest's background",
    "例：ゲストの生い立ち",
    "例如：來賓的成長經歷",
  ],
  点击后发送的内容: [
    "What a click sends",
    "クリックで送信する内容",
    "點擊後傳送的內容",
  ],
  "写下你想问的问题，越具体，回答越有用。": [
    "Write your question. The more specific it is, the more useful the answer.",
    "聞きたいことを書いてください。具体的なほど役立つ回答になります。",
    "寫下你想問的問題，越具體，回答越有用。",
  ],
  "请填写名称和内容。": [
    "Fill in both the name and the text.",
    "名前と内容を入力してください。",
    "請填寫名稱和內容。",
  ],
  问问这期节目: [
    "Ask about this episode",
    "このエピソードについて質問",
    "問問這期節目",
  ],
  "回答依据整期文字稿，引用处带时间戳，点一下就跳过去听。": [
    "Answers draw on the whole transcript. Click a timestamp to listen from there.",
    "回答は文字起こし全体に基づきます。タイムスタンプを押すとそこから聴けます。",
    "回答依據整期文字稿，引用處帶時間戳，點一下就跳過去聽。",
  ],
  "字幕准备好后就可以提问。": [
    "You can ask as soon as the subtitles are ready.",
    "字幕の準備ができしだい質問できます。",
    "字幕準備好後就可以提問。",
  ],
  "更多 {n} 个": ["{n} more", "ほか {n} 件", "更多 {n} 個"],
  自定义提示词和回答偏好: [
    "Customize prompts and answers",
    "プロンプトと回答をカスタマイズ",
    "自訂提示詞和回答偏好",
  ],
  "（已停止）": ["(Stopped)", "（停止しました）", "（已停止）"],
  "出错了：{error}": [
    "Something went wrong: {error}",
    "エラーが発生しました：{error}",
    "出錯了：{error}",
  ],
  "复制失败，请重试": [
    "Couldn't copy. Try again",
    "コピーできませんでした。もう一度お試しください",
    "複製失敗，請重試",
  ],
  "来源：": ["Source: ", "出典：", "來源："],
  问: ["Q", "質問", "問"],
  三分钟看懂这期: [
    "The episode in three minutes",
    "3 分でわかるこの回",
    "三分鐘看懂這期",
  ],
  "用三分钟能读完的篇幅讲清这期节目：主要聊了什么、得出了什么结论、为什么值得关注。最后推荐 3 个最值得听的片段，附时间戳。":
    [
      "Explain this episode in a three-minute read: what it covers, what it concludes and why that matters. End with the 3 passages most worth hearing, with timestamps.",
      "3 分で読める長さでこの回を説明してください。主な話題、結論、注目すべき理由を述べ、最後に聴く価値のある箇所を 3 つ、タイムスタンプ付きで挙げてください。",
      "用三分鐘能讀完的篇幅講清這期節目：主要聊了什麼、得出了什麼結論、為什麼值得關注。最後推薦 3 個最值得聽的片段，附時間戳。",
    ],
  最有价值的观点: [
    "The most valuable ideas",
    "最も価値のある意見",
    "最有價值的觀點",
  ],
  "列出这期最有信息量的 5–8 个观点，按重要性排序。每条写：一句加粗的观点、嘉宾给出的理由、原话时间戳。":
    [
      "List the 5–8 most informative ideas of this episode, by importance. For each: the idea in one bold sentence, the guest's reasons, and the timestamp.",
      "この回で最も情報量の多い意見を 5〜8 個、重要な順に挙げてください。それぞれ、太字の一文、ゲストが挙げた理由、発言のタイムスタンプを書いてください。",
      "列出這期最有資訊量的 5–8 個觀點，按重要性排序。每條寫：一句粗體的觀點、來賓給出的理由、原話時間戳。",
    ],
  嘉宾是谁: ["Who is the guest?", "ゲストはどんな人？", "來賓是誰"],
  "嘉宾是谁？结合节目内容介绍他的身份、经历和代表作，说明他为什么有资格谈这个话题。节目里没提到、属于常识补充的内容请标出来。":
    [
      "Who is the guest? Drawing on the episode, describe their role, background and best-known work, and why they are qualified on this topic. Mark whatever is general knowledge rather than from the episode.",
      "ゲストはどんな人ですか。番組の内容をもとに肩書き、経歴、代表作を紹介し、この話題を語るのにふさわしい理由を説明してください。番組で触れていない一般知識には印を付けてください。",
      "來賓是誰？結合節目內容介紹他的身分、經歷和代表作，說明他為什麼有資格談這個話題。節目裡沒提到、屬於常識補充的內容請標出來。",
    ],
  反直觉和有争议的地方: [
    "What's surprising or contested",
    "意外な点と議論のある点",
    "反直覺和有爭議的地方",
  ],
  "这期有哪些反直觉或有争议的观点？逐条说明：通常大家怎么看、嘉宾怎么说、他的理由站不站得住、可能漏掉了什么。":
    [
      "Which views in this episode are counterintuitive or contested? For each: the usual view, what the guest says, whether the reasoning holds, and what it may miss.",
      "この回で直感に反する意見や議論のある意見は何ですか。それぞれ、一般的な見方、ゲストの主張、その根拠の妥当性、見落としていそうな点を説明してください。",
      "這期有哪些反直覺或有爭議的觀點？逐條說明：通常大家怎麼看、來賓怎麼說、他的理由站不站得住、可能漏掉了什麼。",
    ],
  数据和预测: ["Numbers and predictions", "数字と予測", "數據和預測"],
  "把节目里出现的具体数字、时间表和对未来的预测整理成表格，列：内容、谁说的、时间戳、可信度和理由。":
    [
      "Put the episode's concrete numbers, timelines and predictions in a table with the columns: claim, who said it, timestamp, credibility and why.",
      "番組に出てきた具体的な数字、スケジュール、将来の予測を表にまとめてください。列は、内容、発言者、タイムスタンプ、信頼度とその理由です。",
      "把節目裡出現的具體數字、時間表和對未來的預測整理成表格，欄位：內容、誰說的、時間戳、可信度和理由。",
    ],
  提到的书和资源: [
    "Books and resources mentioned",
    "紹介された本と資料",
    "提到的書和資源",
  ],
  "整理节目里提到的书、论文、公司、产品、工具和人物，按类别列出，每项一句话说明，并附时间戳。":
    [
      "List the books, papers, companies, products, tools and people mentioned, by category, each with a one-sentence note and a timestamp.",
      "番組で触れられた本、論文、企業、製品、ツール、人物を分類して挙げ、それぞれに一文の説明とタイムスタンプを付けてください。",
      "整理節目裡提到的書、論文、公司、產品、工具和人物，按類別列出，每項一句話說明，並附時間戳。",
    ],
  我能用上什么: ["What can I use?", "自分に活かせること", "我能用上什麼"],
  "站在普通从业者的角度，这期有哪些马上能用到工作或生活里的方法和建议？写成具体可做的动作，每条附出处时间戳。":
    [
      "For an ordinary practitioner, which methods and advice from this episode can be used at work or in life right away? Write them as concrete actions, each with its timestamp.",
      "ふつうの実務者の立場で、仕事や生活にすぐ活かせる方法や助言は何ですか。具体的な行動の形で書き、それぞれにタイムスタンプを付けてください。",
      "站在一般從業者的角度，這期有哪些馬上能用到工作或生活裡的方法和建議？寫成具體可做的動作，每條附出處時間戳。",
    ],
  术语和黑话: ["Terms and jargon", "専門用語と業界用語", "術語和行話"],
  "列出节目里出现的专业术语、缩写和圈内说法，给出英文原文、通俗的中文解释和出现的时间戳。":
    [
      "List the technical terms, abbreviations and insider phrases of the episode, each with the original wording, a plain explanation and its timestamp.",
      "番組に出てきた専門用語、略語、業界の言い回しを挙げ、英語の原文、わかりやすい説明、タイムスタンプを付けてください。",
      "列出節目裡出現的專業術語、縮寫和圈內說法，給出英文原文、通俗的中文解釋和出現的時間戳。",
    ],
  值得追问的问题: [
    "Questions worth a follow-up",
    "さらに聞きたい質問",
    "值得追問的問題",
  ],
  "如果我能采访这位嘉宾，最值得追问的 3 个问题是什么？说明为什么要问，以及节目里哪里没讲透。":
    [
      "If I could interview this guest, which 3 follow-up questions would be most worthwhile? Say why, and where the episode left them open.",
      "このゲストに取材できるとしたら、さらに聞くべき質問を 3 つ挙げてください。その理由と、番組で語り切れていない箇所も説明してください。",
      "如果我能採訪這位來賓，最值得追問的 3 個問題是什麼？說明為什麼要問，以及節目裡哪裡沒講透。",
    ],
  写一段分享: ["Write a post to share", "シェア用の文章を書く", "寫一段分享"],
  "把这期的精华写成一段适合发朋友圈的分享，200 字以内，口语化，突出一个最有冲击力的观点。":
    [
      "Turn the best of this episode into a short, conversational post for my friends, under 120 words, built around its most striking idea.",
      "この回の要点を SNS 向けの文章にしてください。200 字以内の話し言葉で、最も印象的な意見を 1 つ際立たせてください。",
      "把這期的精華寫成一段適合發社群的分享，200 字以內，口語化，突出一個最有衝擊力的觀點。",
    ],
  正在加载精读: ["Loading the deep read", "精読を読み込み中", "正在載入精讀"],
  这一集还没有精读: [
    "No deep read for this episode yet",
    "このエピソードの精読はまだありません",
    "這一集還沒有精讀",
  ],
  "这期没有精读长文，字幕和 AI 导读依然可以帮你": [
    "There is no article, but subtitles and the AI guide can still help",
    "精読記事はありませんが、字幕と AI ガイドは使えます",
    "這期沒有精讀長文，字幕和 AI 導讀依然可以幫你",
  ],
  "AI 基于完整访谈改写的中文长文，不是逐字翻译": [
    "A Chinese article rewritten by AI from the whole interview, not a literal translation",
    "インタビュー全体をもとに AI が書き直した中国語の記事で、逐語訳ではありません",
    "AI 根據完整訪談改寫的中文長文，不是逐字翻譯",
  ],
  用豆包语音朗读精读全文: [
    "Have Doubao Speech read the whole article aloud",
    "Doubao 音声で全文を読み上げます",
    "用豆包語音朗讀精讀全文",
  ],
  在网页中打开: ["Open on the web", "ウェブで開く", "在網頁中開啟"],
  需要先有字幕才能提问: [
    "Questions need subtitles first",
    "質問するには字幕が必要です",
    "需要先有字幕才能提問",
  ],
  "请先在设置里填写「{name}」的 API Key": [
    "Enter your {name} API key in Settings first",
    "先に設定で「{name}」の API キーを入力してください",
    "請先在設定裡填寫「{name}」的 API Key",
  ],
  "模型没有返回内容，请重试或换一个模型": [
    "The model returned nothing. Try again, or choose another model",
    "モデルから応答がありません。再試行するか、別のモデルを選んでください",
    "模型沒有傳回內容，請重試或換一個模型",
  ],
  先划出重点: ["Marking the key points", "まず要点を拾い", "先畫出重點"],
  再理一条时间线: [
    "Laying out a timeline",
    "次にタイムラインを整理し",
    "再理一條時間軸",
  ],
  挑几句值得记住的原话: [
    "Picking quotes worth remembering",
    "覚えておきたい言葉を選びます",
    "挑幾句值得記住的原話",
  ],
  "正在查找别人分享的导读…": [
    "Looking for a guide that someone shared…",
    "共有されたガイドを探しています…",
    "正在尋找別人分享的導讀…",
  ],
  一键中文导读: [
    "A guide in one click",
    "ワンクリックでガイドを作成",
    "一鍵中文導讀",
  ],
  "一句话总结、时间线、核心观点、原话和推荐片段，都带时间戳。": [
    "A one-line summary, a timeline, key ideas, quotes and the best passages, all with timestamps.",
    "一文の要約、タイムライン、主な意見、引用、おすすめの箇所を、タイムスタンプ付きでまとめます。",
    "一句話總結、時間軸、核心觀點、原話和推薦片段，都帶時間戳。",
  ],
  生成导读: ["Write the guide", "ガイドを作成", "生成導讀"],
  "字幕准备好后可以生成。": [
    "Available once the subtitles are ready.",
    "字幕の準備ができたら作成できます。",
    "字幕準備好後可以生成。",
  ],
  "正在生成…": ["Writing…", "作成中…", "正在生成…"],
  正在通读整期文字稿: [
    "Reading the whole transcript",
    "文字起こし全体を読んでいます",
    "正在通讀整期文字稿",
  ],
  "来自共享导读，没有花你的额度": [
    "A shared guide, at no cost to you",
    "共有されたガイドです。利用枠は使っていません",
    "來自共享導讀，沒有花你的額度",
  ],
  重新生成: ["Regenerate", "作り直す", "重新生成"],
  朗读: ["Read aloud", "読み上げ", "朗讀"],
  停止朗读: ["Stop reading", "読み上げを停止", "停止朗讀"],
  朗读设置: ["Read-aloud settings", "読み上げの設定", "朗讀設定"],
  音色: ["Voice", "声", "音色"],
  "豆包语音 Key": ["Doubao Speech key", "Doubao 音声のキー", "豆包語音 Key"],
  填过豆包语音识别的可以留空: [
    "Optional if set for Doubao recognition",
    "Doubao 音声認識で入力済みなら不要",
    "填過豆包語音辨識的可以留空",
  ],
  自定义音色: ["Custom voice", "カスタムの声", "自訂音色"],
  "复刻音色或其他音色的 ID": [
    "ID of a cloned or other voice",
    "クローン音声などの ID",
    "複刻音色或其他音色的 ID",
  ],
  这是我复刻的声音: [
    "This is a voice that I cloned",
    "自分でクローンした声です",
    "這是我複刻的聲音",
  ],
  "朗读时文字会发送到豆包语音。": [
    "Reading aloud sends the text to Doubao Speech.",
    "読み上げる文章は Doubao 音声に送信されます。",
    "朗讀時文字會傳送到豆包語音。",
  ],
  音频播放失败: [
    "The audio couldn't be played",
    "音声を再生できませんでした",
    "音訊播放失敗",
  ],
} satisfies Texts;
