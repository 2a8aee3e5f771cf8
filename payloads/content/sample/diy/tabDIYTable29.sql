CREATE TABLE tabDIYTable29 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F281 varchar(30) NULL,
	F282 nvarchar(100) NULL,
	F283 nvarchar(100) NULL,
	F284 nvarchar(20) NULL,
	F285 float NULL,
	F286 float NULL,
	F287 float NULL,
	F288 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable29_ID on tabDIYTable29(ID,iOrd)
