CREATE TABLE tabXTSM (
	iOrd int NOT NULL PRIMARY KEY,
	sTitle nvarchar(100) NOT NULL,
	sContent ntext NULL
)
