CREATE TABLE tabDIYTable25 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F247 varchar(30) NULL,
	F248 nvarchar(100) NULL,
	F249 nvarchar(100) NULL,
	F250 nvarchar(20) NULL,
	F251 float NULL,
	F252 float NULL,
	F253 float NULL,
	F254 int NULL
)

Create CLUSTERED Index tabDIYTable25_ID on tabDIYTable25(ID,iOrd)
