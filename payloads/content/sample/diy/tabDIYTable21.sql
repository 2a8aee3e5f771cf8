CREATE TABLE tabDIYTable21 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F220 varchar(30) NULL,
	F221 nvarchar(100) NULL,
	F222 nvarchar(50) NULL,
	F223 nvarchar(50) NULL,
	F224 float NULL,
	F225 datetime NULL,
	F226 int NULL,
	F227 float NULL
)

Create CLUSTERED Index tabDIYTable21_ID on tabDIYTable21(ID,iOrd)
