CREATE TABLE tabDIYTable37 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F334 varchar(30) NULL,
	F335 nvarchar(100) NULL,
	F336 nvarchar(100) NULL,
	F337 nvarchar(20) NULL,
	F338 float NULL,
	F339 float NULL,
	F340 float NULL
)

Create CLUSTERED Index tabDIYTable37_ID on tabDIYTable37(ID,iOrd)
